# A security gate.
peak -17
synth 0.08 sine 1760 fade 0.005 0.08 0.02 pad 0 0.05 repeat 1
