# The contactor closes and the motor spins up.
peak -16
synth 0.04 whitenoise bandpass 1700 900 fade 0 0.04 0.038 vol 2
synth 1.2 triangle 60:180 fade 0.3 1.2 0.3 vol 0.5
synth 0.09 sine 1320 fade 0.005 0.09 0.03 vol 0.2 pad 0.2
