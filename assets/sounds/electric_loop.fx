# A traction motor and its inverter.
loop 2
peak -21
synth 6 triangle 180 tremolo 15 15
synth 6 sine 541 vol 0.25
synth 6 sine 1260 tremolo 7.5 30 vol 0.05
synth 2 brownnoise repeat 2 highpass 60 lowpass 400 vol 0.6
