# The tilt cylinders: lower and rougher than the lift.
loop 2
peak -17
synth 6 sawtooth 147 lowpass 900 tremolo 10.5 35
synth 6 triangle 295 vol 0.3
synth 2 whitenoise repeat 2 bandpass 1700 1200 vol 0.3
