# A small diesel at idle, firing 28 times a second. The game raises its pitch with the speed.
loop 2
peak -17
synth 6 sawtooth 56 lowpass 420 tremolo 28 55
synth 6 square 28 lowpass 190 vol 0.45
synth 6 triangle 112.5 vol 0.2
synth 2 pinknoise repeat 2 bandpass 650 700 tremolo 28 95 vol 0.9
synth 6 sine 448 tremolo 14 60 vol 0.03
