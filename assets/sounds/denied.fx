# That cannot be done.
peak -14
synth 0.11 square 165 lowpass 800 fade 0.005 0.11 0.03 pad 0 0.04 repeat 1
