# The hydraulic pump.
loop 2
peak -17
synth 6 sawtooth 196 lowpass 1300 tremolo 24.5 25
synth 6 sine 394 vol 0.35
synth 2 whitenoise repeat 2 bandpass 2600 1600 vol 0.3
