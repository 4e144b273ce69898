# The starter turns, and the engine catches.
peak -13
synth 0.55 sawtooth 110:170 lowpass 1100 tremolo 11 90 fade 0.02 0.55 0.08 vol 0.6
synth 0.35 sawtooth 35:95 lowpass 520 tremolo 30 50 fade 0.08 0.35 0.03 pad 0.42
synth 0.7 sawtooth 95:56 lowpass 460 tremolo 28 55 fade 0.03 0.7 0.45 pad 0.74
synth 1 pinknoise bandpass 650 700 tremolo 28 90 fade 0.1 1 0.5 vol 0.8 pad 0.42
