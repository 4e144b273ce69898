# A loaded pallet lands on concrete.
peak -9
synth 0.4 sine 110:38 fade l 0.001 0.4 0.39
synth 0.18 pinknoise bandpass 420 400 fade l 0.001 0.18 0.17 vol 1.5
synth 0.1 pinknoise bandpass 700 400 fade l 0.001 0.1 0.09 vol 0.7 pad 0.11
