# The engine runs down with a last shudder.
peak -15
synth 1 sawtooth 56:16 lowpass 380 tremolo 16 70 fade 0.01 1 0.8
synth 0.8 pinknoise bandpass 550 600 tremolo 13 95 fade 0.01 0.8 0.7 vol 0.6
