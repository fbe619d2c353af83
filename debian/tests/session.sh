# A private desktop session for the tests of the installed program (sourced, not run): a scratch folder
# with a fresh home folder, a runtime folder and an empty working folder, a private X server, and the
# program started in it by name. Everything started here is ended, and the folder removed, on exit.

set -euo pipefail

tmp=$(mktemp -d)
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$HOME" "$tmp/work"
install -d -m 700 "$XDG_RUNTIME_DIR"
# In English, whatever the testbed speaks: the window is found by its title.
export LANGUAGE=en LC_ALL=C.UTF-8
# A bus on which nothing answers: with no address at all, libdbus may start a session bus of its own
# (dbus-launch), which would outlive the program and write into the home folder. A desktop has a bus.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/no-bus
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    local log
    for log in "$tmp"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log")"
        cat "$log"
    done
    exit 1
}

# Polls a command every 0.1 s until it succeeds, for at most $1 seconds.
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

start_x_server() {
    # Xvfb writes its display number to fd 3 once it takes clients.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
    started+=($!)
    wait_for 30 test -s "$tmp/display" || fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$tmp/display")
}

# Starts zorbly-flashcards by name from the empty working folder, through the given command if any
# (strace, say); $program is the process started.
start_program() {
    (cd "$tmp/work" && exec "$@" zorbly-flashcards) >"$tmp/program.log" 2>&1 &
    program=$!
    started+=("$program")
}

# The shown drill window, by the class name of the desktop entry and the program's title.
drill_window() {
    comm -12 <(xdotool search --onlyvisible --classname '^zorbly-flashcards$' 2>/dev/null | sort) \
        <(xdotool search --onlyvisible --name '^Zorbly Math Flashcards 1\.0$' 2>/dev/null | sort) | head -n 1
}
window_shown() {
    kill -0 "$program" 2>/dev/null || fail "the program ended before its window was shown"
    [ -n "$(drill_window)" ]
}
wait_for_window() {
    wait_for 60 window_shown || fail "the drill window did not appear"
    window=$(drill_window)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menu_bar=$((HEIGHT - 467))
}

# The keypad's Enter button: the client area is 599 x 467 pixels under the menu bar, and the button's
# centre lies at 532, 268 in it. Before the first card both numbers are 0 and the empty answer reads 0:
# a right answer, which plays tada.wav.
click_enter() {
    xdotool mousemove --window "$window" 532 $((menu_bar + 268)) click 1
}

# File > Exit (the first menu, its first item); the program must end with status 0.
exit_through_menu() {
    xdotool mousemove --window "$window" 15 $((menu_bar / 2)) click 1
    menu_open() {
        xdotool search --onlyvisible --classname '^zorbly-flashcards$' 2>/dev/null | grep -v -x "$window" >/dev/null
    }
    wait_for 20 menu_open || fail "the File menu did not open"
    xdotool key Down Return
    ended() { ! kill -0 "$program" 2>/dev/null; }
    wait_for 30 ended || fail "the program did not end after File > Exit"
    local status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status after File > Exit"
}
