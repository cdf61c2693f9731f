#!/bin/sh
# Stands in for the web browser: notes the address it was asked to open.
printf '%s\n' "$*" >>"$RECORDED_ADDRESS_FILE"
