# A soft, woody button.
peak -9
synth 0.06 sine 1100:620 fade l 0.001 0.06 0.058
synth 0.015 whitenoise bandpass 3000 1500 fade 0 0.015 0.014 vol 0.5
