# The reversing alarm.
loop 0.9
peak -16
synth 0.4 square 1040 lowpass 1800 fade 0.008 0.4 0.02 pad 0.02 0.48 repeat 2
