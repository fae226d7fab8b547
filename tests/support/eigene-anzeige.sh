#!/usr/bin/env bash
# eigene-anzeige.sh <program> [arguments...]: runs one window test on a virtual display of its
# own (Xvfb, 1280 x 1024, software GL), so tests that show windows or steer the pointer and the
# keyboard can run side by side: without a compositor, a window of another test over a game's
# would show in its screenshots and catch its clicks. The display ends with the program; the
# program's exit status is this script's. The display does not reset between its clients
# (-noreset): a program connecting while it resets would be refused.
set -u
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
stop_display() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -f "$display_file"
}
trap stop_display EXIT
for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$display_file" ]; then
    echo "eigene-anzeige.sh: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$display_file")"
"$@"
