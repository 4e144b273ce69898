# A relay pulls in.
peak -12
synth 0.03 whitenoise bandpass 2200 900 fade 0 0.03 0.028
synth 0.16 sine 190:80 fade l 0.001 0.16 0.15 pad 0.06
