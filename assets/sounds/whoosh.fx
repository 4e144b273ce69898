# Something slides in.
peak -15
synth 0.3 pinknoise bandpass 1400 1500 fade h 0.15 0.3 0.15
synth 0.3 sine 260:700 fade h 0.15 0.3 0.15 vol 0.04
