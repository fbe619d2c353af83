#!/usr/bin/env bash
# The game's arrow keys work in a native Wayland window. A Wayland client cannot type into another, and
# a headless Weston has no keyboard, so this test runs Weston's X11 back end on a private Xvfb: Weston
# turns the X server's keyboard and pointer into its seat, and xdotool presses keys and clicks there.
# The program, under QT_QPA_PLATFORM=wayland, is driven as a child would drive it:
#   - the countdown box is set to 1 and Start clicked; with no wrong answer the timed game ends with
#     the "Game Over" box and the "Are you ready to play Vortalon?" box, each closed with Enter;
#   - in the game window, Right and Left are held, then Up: the keys reach the program as Wayland key
#     events (its protocol log), and the game acts on Up by firing a missile, which reads fire.wav
#     (strace records it; no sound is read before);
#   - the program ends on SIGTERM without a crash or a sanitizer report.
#
#   check-wayland-keys.sh <build folder>
set -euo pipefail

build=$1
program=$build/bin/zorbly-flashcards
plugin_dir=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)

for tool in weston weston-debug Xvfb xdotool strace; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian: weston, xvfb, xdotool, strace)"
        exit 77
    fi
done
if [ ! -e "$plugin_dir/platforms/libqwayland-generic.so" ]; then
    echo "SKIP: Qt's Wayland platform plugin is not installed (Debian: qt6-wayland)"
    exit 77
fi

tmp=$(mktemp -d)
xvfb=
weston_pid=
tracer=
cleanup() {
    [ -n "$tracer" ] && kill "$tracer" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill -- "-$weston_pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

die() {
    echo "FAIL: $*"
    for log in weston program; do
        if [ -s "$tmp/$log.log" ]; then
            echo "--- $log output (last lines)"
            tail -n 30 "$tmp/$log.log"
        fi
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

# Xvfb writes its display number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
wait_for 20 test -s "$tmp/display" || die "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$tmp/display")

mkdir -m 700 "$tmp/runtime"
mkdir "$tmp/work"
export XDG_RUNTIME_DIR=$tmp/runtime WAYLAND_DISPLAY=zorbly-keys
setsid weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug >"$tmp/weston.log" 2>&1 &
weston_pid=$!
wait_for 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || die "Weston did not start"
# Weston logs the X window that shows its output.
output_window() { sed -n -E 's/.*x11 output [0-9]+x[0-9]+, window id ([0-9]+)$/\1/p' "$tmp/weston.log"; }
wait_for 20 test -n "$(output_window)" || die "Weston did not open its X window"
output=$(output_window)

# LeakSanitizer cannot run under ptrace: leaks are the other tests' business. The program gets no X
# display: a native Wayland window needs none, and with one, finding no session bus, D-Bus would start
# a bus of its own on that display that outlives the program.
(
    cd "$tmp/work"
    exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
        strace -f -qq -o "$tmp/trace" -e trace=%file "$program"
) >"$tmp/program.log" 2>&1 &
tracer=$!

titled() { grep -q -F "set_title(\"$1\")" "$tmp/program.log"; }
# Weston's scene graph: the place of a window's opaque content, "left top right bottom".
content_of() {
    weston-debug scene-graph 2>/dev/null | grep -A 2 -F "top-level window '$1' of zorbly-flashcards" \
        | sed -n -E 's/.*\[opaque: \(([0-9]+), ([0-9]+)\) -> \(([0-9]+), ([0-9]+)\)\].*/\1 \2 \3 \4/p'
}
shown() { [ -n "$(content_of "$1")" ]; }
sound_read() { grep -q -E '"[^"]*/fire\.wav"' "$tmp/trace"; }
# Real key events (XTEST) go to the focused X window, Weston's; events sent to a window would be marked
# as synthetic.
press() { xdotool key "$@"; }

wait_for 60 shown 'Zorbly Math Flashcards 1.0' || die "the drill window did not appear"
read -r left top right bottom <<<"$(content_of 'Zorbly Math Flashcards 1.0')"
# The content is the menu bar over the client area, 599 x 467 pixels. In the client area the countdown
# box lies at (440, 24) and Start at (512, 24), each 65 x 33 pixels.
[ $((right - left)) -eq 599 ] || die "the drill window is $((right - left)) pixels wide, not 599"
client_top=$((bottom - 467))
xdotool windowfocus "$output"
xdotool mousemove --window "$output" $((left + 472)) $((client_top + 40)) click 1
press ctrl+a 1
xdotool mousemove --window "$output" $((left + 544)) $((client_top + 40)) click 1

wait_for 20 shown 'Game Over' || die "the timed game of 1 second did not end with the Game Over box"
press Return
wait_for 20 shown 'Are you ready to play Vortalon?' || die "the Vortalon box did not follow"
press Return
game='Vortalon Reward Game - Zorbly Math Flashcards 1.0'
wait_for 20 shown "$game" || die "the game window did not open"
echo "game window shown at $(content_of "$game")"
! sound_read || die "fire.wav was read before any shot"

# Held for a few of the game's 10 ms ticks each.
for key in Right Left Up; do
    xdotool keydown "$key"
    sleep 0.3
    xdotool keyup "$key"
done
wait_for 20 sound_read || die "no missile was fired: fire.wav was not read after Up"
grep -m 1 -E '"[^"]*/fire\.wav"' "$tmp/trace" | sed 's/^/after Up: /'

# Linux key codes 106 (Right), 105 (Left) and 103 (Up), pressed (1) and released (0).
for code in 106 105 103; do
    for state in 1 0; do
        grep -q -E "wl_keyboard@[0-9]+\.key\([0-9]+, [0-9]+, $code, $state\)" "$tmp/program.log" \
            || die "the program did not get Wayland key event $code, $state"
    done
done
echo "Right, Left and Up reached the program as Wayland key events"

# strace ends with its tracee and passes on its end.
program_pid=$(grep -m 1 -o -E '^[0-9]+' "$tmp/trace")
kill -TERM "$program_pid"
exit_status=0
wait "$tracer" || exit_status=$?
tracer=
echo "ended on SIGTERM with status $exit_status"
[ "$exit_status" -eq 143 ] || die "the program ended with status $exit_status, not by SIGTERM (143)"
if grep -E 'AddressSanitizer|runtime error:|Segmentation|failed to start' "$tmp/program.log"; then
    die "the program reported an error"
fi
exit 0
