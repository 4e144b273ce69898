# A knock with some loose metal in it.
peak -9
synth 0.35 sine 150:45 fade l 0.001 0.35 0.34
synth 0.4 pinknoise lowpass 3200 fade l 0.001 0.4 0.39
synth 0.5 sine 523 sine 781 sine 1307 remix - fade l 0.001 0.5 0.49 vol 0.5
synth 0.15 whitenoise bandpass 1900 900 fade l 0.001 0.15 0.14 vol 0.5 pad 0.13
