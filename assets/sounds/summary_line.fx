# A line of the summary is stamped on.
peak -12
synth 0.14 sine 420:190 fade l 0.001 0.14 0.135
synth 0.04 whitenoise bandpass 1800 900 fade l 0 0.04 0.038 vol 0.6
