# The motor spins down.
peak -18
synth 0.04 whitenoise bandpass 1500 900 fade 0 0.04 0.038 vol 2
synth 0.9 triangle 180:50 fade 0.01 0.9 0.7 vol 0.5
