# A till.
peak -10
synth 0.07 whitenoise bandpass 2400 1500 fade l 0 0.07 0.06
synth 0.7 sine 2093 sine 5230 remix - fade l 0.001 0.7 0.69 vol 0.6 pad 0.07
synth 0.9 sine 2637 sine 6590 remix - fade l 0.001 0.9 0.89 vol 0.7 pad 0.16
