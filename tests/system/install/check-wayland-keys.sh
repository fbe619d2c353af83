#!/usr/bin/env bash
# The game's arrow keys work in a native Wayland window. A Wayland client cannot type into another, and
# a headless Weston has no keyboard, so this test runs Weston's X11 back end on a private Xvfb: Weston
# turns the X server's keyboard into its seat's, and xdotool presses keys there.
# The program, under QT_QPA_PLATFORM=wayland, is driven as a child would drive it:
#   - the countdown box is set to 1 and Start pressed, from the keyboard; with no wrong answer the timed
#     game ends with the "Game Over" box and the "Are you ready to play Vortalon?" box, each closed
#     with Enter;
#   - in the game window, Up, Right and Left are held in turn: the keys reach the program as Wayland key
#     events (its protocol log), and the game acts on Up by firing a missile, which reads fire.wav
#     (strace records it; no sound is read before);
#   - the program ends on SIGTERM without a crash or a sanitizer report.
#
#   check-wayland-keys.sh <build folder>
set -euo pipefail

build=$1
source "$(dirname "${BASH_SOURCE[0]}")/weston-session.sh"
require_wayland Xvfb xdotool strace

start_xvfb "$tmp/xvfb.log" || die "Xvfb did not start"
start_weston --backend=x11-backend.so
# Weston logs the X window that shows its output.
output_window() { sed -n -E 's/.*x11 output [0-9]+x[0-9]+, window id ([0-9]+)$/\1/p' "$tmp/weston.log"; }
wait_for 20 test -n "$(output_window)" || die "Weston did not open its X window"
output=$(output_window)

# LeakSanitizer cannot run under ptrace: leaks are the other tests' business. The program gets no X
# display: a native Wayland window needs none, and with one, finding no session bus, D-Bus would start
# a bus of its own on that display that outlives the program.
mkdir "$tmp/work"
(
    cd "$tmp/work"
    exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
        strace -f -qq -o "$tmp/trace" -e trace=%file "$build/bin/zorbly-flashcards"
) >"$tmp/program.log" 2>&1 &
tracer=$!
track_process "$tracer"

shown() { [ -n "$(content_of "$1")" ]; }
sound_read() { grep -q -E '"[^"]*/fire\.wav"' "$tmp/trace"; }
# Real key events (XTEST) go to the focused X window, Weston's; events sent to a window would be marked
# as synthetic.
press() { xdotool key "$@"; }

wait_for 60 shown 'Zorbly Math Flashcards 1.0' || die "the drill window did not appear"
read -r left _ right _ <<<"$(content_of 'Zorbly Math Flashcards 1.0')"
[ $((right - left)) -eq 599 ] || die "the drill window is $((right - left)) pixels wide, not 599"
# The drill window opens with the focus in the countdown box; Start is two Tabs on. No clicks: Weston's
# X11 back end does not follow a pointer moved by xdotool reliably, and a click that landed on the
# panel's terminal launcher gave the keys meant for the countdown box to a terminal.
# Keys pressed while the window does not have Weston's keyboard are lost; the program's protocol log
# says when it has it. Weston takes the keyboard from the X server as soon as the pointer is over its
# window (Xvfb's focus follows the pointer), and gives it to the new window. Setting the X focus on
# Weston's window as well made Weston let go of the keyboard now and then without taking it back: that
# is only the fallback.
has_keyboard() {
    grep -E -o 'wl_keyboard[@#][0-9]+\.(enter|leave)\(' "$tmp/program.log" | tail -n 1 | grep -q enter
}
if ! wait_for 10 has_keyboard; then
    xdotool windowfocus "$output"
    wait_for 10 has_keyboard || die "the drill window never got the keyboard"
fi
press ctrl+a 1 Tab Tab space

wait_for 20 shown 'Game Over' || die "the timed game of 1 second did not end with the Game Over box"
press Return
wait_for 20 shown 'Are you ready to play Vortalon?' || die "the Vortalon box did not follow"
press Return
game='Vortalon Reward Game - Zorbly Math Flashcards 1.0'
wait_for 20 shown "$game" || die "the game window did not open"
echo "game window shown at $(content_of "$game")"
! sound_read || die "fire.wav was read before any shot"

# Held for a few of the game's 10 ms ticks each; Up first, before the enemy's beam can end the game.
for key in Up Right Left; do
    xdotool keydown "$key"
    sleep 0.3
    xdotool keyup "$key"
done
wait_for 20 sound_read || die "no missile was fired: fire.wav was not read after Up"
grep -m 1 -E '"[^"]*/fire\.wav"' "$tmp/trace" | sed 's/^/after Up: /'

# Linux key codes 106 (Right), 105 (Left) and 103 (Up), pressed (1) and released (0).
for code in 106 105 103; do
    for state in 1 0; do
        grep -q -E "wl_keyboard[@#][0-9]+\.key\([0-9]+, [0-9]+, $code, $state\)" "$tmp/program.log" \
            || die "the program did not get Wayland key event $code, $state"
    done
done
echo "Right, Left and Up reached the program as Wayland key events"

# The program's own process is the first in strace's record.
end_program "$(grep -m 1 -o -E '^[0-9]+' "$tmp/trace")" "$tracer"
stop_weston
