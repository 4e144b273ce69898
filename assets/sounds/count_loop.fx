# Points ticking up.
loop 0.6
peak -18
synth 0.05 triangle 1568 fade l 0.001 0.05 0.048 pad 0.005 0.02 repeat 23
