"""The sound device's pipe: one file per tone, named after the time it started, so the tests
can tell the tones apart and see when each came. The game keeps one stream open for all its
tones, so a new tone is whatever sounds after a pause: a time with nothing coming, or with only
silence, which a mixer that never stops its stream (Wine's) sends between tones.
Usage: record_tones.py FOLDER < samples"""
import os
import sys
import time

PAUSE_NS = 300_000_000

folder = sys.argv[1]
tone = None
last = 0
while data := os.read(0, 65536):
    now = time.time_ns()
    if not any(data):
        continue
    if tone is None or now - last > PAUSE_NS:
        if tone:
            tone.close()
        tone = open(os.path.join(folder, f"tone-{now}.raw"), "wb")
    tone.write(data)
    tone.flush()
    last = now
