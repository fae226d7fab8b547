#!/usr/bin/env bash
# eigene-anzeige.sh <program> [arguments...]: runs one window test on a virtual display of its
# own (the same as test.sh's: Xvfb, 1280 x 1024, software GL), so tests that show windows or
# steer the pointer and the keyboard can run side by side: without a compositor, a window of
# another test over a game's would show in its screenshots and catch its clicks. The display
# ends with the program; the program's exit status is this script's.
set -u
source "$(dirname "$0")/../../scripts/anzeige.sh"
start_own_display || exit 1
"$@"
