#!/usr/bin/env bash
# The installed program runs from anywhere and plays its sounds from its own folder.
#
# Installs into a scratch prefix and starts the program as a desktop would: by name through PATH, which
# finds the link in bin/, from an empty working folder, on a private X server (real windows, so it can be
# clicked from outside without changing anything in the program). Then it
#   - waits for the drill window, by its title and by the class name that matches the desktop entry;
#   - clicks the keypad's "Enter" button, which marks an answer and plays the right or wrong sound;
#   - quits through File > Exit and expects exit status 0.
# strace records every system call of the program that takes a file name. The sound must be read from
# <prefix>/lib/zorbly-flashcards/, no sound may be looked for anywhere else and before the answer, no path
# in the working folder may be touched, and the working folder must stay empty.
#
# Given a language, the session speaks it (LANGUAGE) and the drill window must carry that language's title.
#
#   check-installed-run.sh <cmake> <build folder> [<language> <title of the drill window>]
set -euo pipefail

cmake=$1
build=$2
language=${3:-en}
title=${4:-Zorbly Math Flashcards 1.0}
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

require_tools "Debian: xvfb, xdotool, strace" Xvfb xdotool strace
make_scratch
program=

die() {
    echo "FAIL: $*"
    for log in program xvfb; do
        if [ -s "$tmp/$log.log" ]; then
            echo "--- $log output"
            cat "$tmp/$log.log"
        fi
    done
    exit 1
}

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || die "cmake --install failed"
program_folder=$prefix/lib/zorbly-flashcards

work=$tmp/work
mkdir "$work" "$tmp/runtime"
chmod 700 "$tmp/runtime"

title_pattern="^${title//./\\.}\$"

# Starts a private X server and the installed program on it; waits for the drill window.
start_on_new_x_server() {
    start_xvfb "$tmp/xvfb.log" || die "Xvfb did not start"

    # LeakSanitizer cannot run under ptrace: leaks are the other tests' business. With no session bus,
    # D-Bus would start one of its own on the X display (where dbus-x11 is installed), and strace, which
    # follows it, would outlive the program: the bus address given leads nowhere.
    (
        cd "$work"
        exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=xcb \
            LANGUAGE="$language" XDG_RUNTIME_DIR="$tmp/runtime" ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
            DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/runtime/no-bus" \
            strace -f -qq -o "$tmp/trace" -e trace=%file zorbly-flashcards
    ) >"$tmp/program.log" 2>&1 &
    program=$!
    track_process "$program"
    watched=$program
    wait_for 60 window_shown "$title_pattern"
}

# Now and then, on a machine where other tests start and stop X servers all the time, the program's
# first connection to a new server is refused: it is started again, on another, after a pause.
for attempt in 1 2 3; do
    start_on_new_x_server && break
    if [ "$attempt" -lt 3 ] && ! kill -0 "$program" 2>/dev/null \
        && grep -q 'could not connect to display' "$tmp/program.log"; then
        wait "$program" 2>/dev/null || true
        forget_process "$program"
        program=
        watched=
        echo "the program could not reach the X server $DISPLAY at start (attempt $attempt): once more"
        sleep 2
        continue
    fi
    die "the drill window titled \"$title\" did not appear"
done
window=$(find_window "$title_pattern")
echo "drill window \"$title\" shown: X window $window"

sounds='(tada|uhoh|fire|explosion)\.wav"'
if grep -E "$sounds" "$tmp/trace"; then
    die "a sound was looked up before any answer"
fi

drill_click "$window" btnEnter || die "the keypad's Enter button could not be clicked"

# Before the first card both numbers are 0 and the empty answer reads 0, so this is a right answer
# (tada.wav); either answer sound shows where the sounds are looked for.
answer_sound="openat\(AT_FDCWD, \"$program_folder/(tada|uhoh)\.wav\""
sound_read() {
    grep -E "$answer_sound, O_RDONLY[^)]*\) = [0-9]+$" "$tmp/trace" >/dev/null
}
wait_for 20 sound_read || die "no answer sound was read from $program_folder after a click on Enter"
grep -E "$answer_sound" "$tmp/trace" | sed 's/^/read after the click: /'

# File > Exit: Exit is the first item of the File menu.
drill_click "$window" File || die "the File menu could not be clicked"
# The menu is a window of its own, ours by its class name (its title is not set).
menu_shown() {
    xdotool search --onlyvisible --classname '^zorbly-flashcards$' 2>/dev/null \
        | grep -v -x "$window" >/dev/null
}
wait_for 20 menu_shown || die "the File menu did not open"
xdotool key Down Return
exited() { ! kill -0 "$program" 2>/dev/null; }
wait_for 30 exited || die "the program did not end after File > Exit"
exit_status=0
wait "$program" || exit_status=$?
forget_process "$program"
program=
watched=

echo "ended after File > Exit with status $exit_status"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"

first_exec=$(grep -m 1 -E 'execve\(' "$tmp/trace" || true)
case "$first_exec" in
*"execve(\"$prefix/bin/zorbly-flashcards\""*) ;;
*) fail "the program was not started through $prefix/bin: $first_exec" ;;
esac

if grep -E "$sounds" "$tmp/trace" | grep -v -F "\"$program_folder/" >"$tmp/elsewhere"; then
    cat "$tmp/elsewhere"
    fail "sounds were looked for outside $program_folder"
fi

# A relative path is a path in the working folder.
if grep -E "(AT_FDCWD, |^[0-9]+ +[a-z0-9]+\()\"([^/\"]|$work/)" "$tmp/trace" >"$tmp/in-work"; then
    cat "$tmp/in-work"
    fail "the program looked at paths in its working folder"
fi

[ -z "$(ls -A "$work")" ] || fail "the program left files in its working folder: $(ls -A "$work")"

if [ "$status" -ne 0 ]; then
    echo "--- program output"
    cat "$tmp/program.log"
fi
exit "$status"
