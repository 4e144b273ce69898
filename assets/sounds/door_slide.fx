# A heavy door on rollers.
peak -18
synth 3 brownnoise lowpass 500 tremolo 7 45 fade 0.25 3 0.4
synth 3 sawtooth 92 lowpass 480 fade 0.2 3 0.3 vol 0.3
synth 0.25 sine 100:50 fade l 0.002 0.25 0.24 pad 2.85
