#!/bin/sh
# The sound device's pipe: one file per tone, named after the time it started, so the
# tests can tell the tones apart and see when each came.
exec cat >"$1/tone-$(date +%s%N).raw"
