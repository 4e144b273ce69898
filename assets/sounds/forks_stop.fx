# The carriage comes to rest.
peak -18
synth 0.18 sine 130:60 fade l 0.002 0.18 0.17
synth 0.16 sawtooth 196:110 lowpass 1000 fade 0 0.16 0.15 vol 0.3
synth 0.07 whitenoise bandpass 1400 700 fade l 0 0.07 0.068
