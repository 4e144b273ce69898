# A valve opens.
peak -20
synth 0.18 sawtooth 110:196 lowpass 1200 fade 0.02 0.18 0.1
synth 0.12 whitenoise bandpass 3200 2000 fade l 0.002 0.12 0.11
