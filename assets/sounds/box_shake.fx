# Something rattles in a crate.
peak -13
synth 0.07 pinknoise bandpass 520 350 fade l 0.001 0.07 0.065 pad 0 0.03 repeat 5
synth 0.09 sine 180:110 fade l 0.001 0.09 0.085 pad 0 0.11 repeat 2 vol 0.3
