# Sourced by test.sh and bench/vergleich.sh: start_own_display starts a virtual display of our
# own (Xvfb: software-rendered GL, no window manager), exports DISPLAY for it, and stops it
# again when the calling script exits. Only the display started here is ever stopped. It does
# not reset when its last client goes (-noreset): a program connecting during a reset is refused.

start_own_display() {
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
    own_xvfb_pid=$!
    trap stop_own_display EXIT
    # Xvfb is ready within some tens of milliseconds, and every window test starts one: looked
    # for often, for ten seconds at most.
    local _
    for _ in $(seq 1000); do
        [ -s "$display_file" ] && break
        sleep 0.01
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n 1 "$display_file")"
}

stop_own_display() {
    kill "$own_xvfb_pid" 2>/dev/null || true
    wait "$own_xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
