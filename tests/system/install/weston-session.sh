# shellcheck shell=bash
# Shared by the Wayland tests (sourced, not run): a private Weston and the program's windows as Weston
# sees them, on top of the system tests' library (lib.sh), whose scratch folder $tmp it makes: every
# process a test registers there (track_process) is ended at exit.

# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# Skips the test (exit 77) unless Weston, the given tools and Qt's Wayland platform plugin are installed.
require_wayland() {
    require_qt_wayland weston weston-debug "$@"
}

# Skips the test (exit 77) unless the given tools and Qt's Wayland platform plugin are installed.
require_qt_wayland() {
    local plugins
    require_tools "tools/setup test installs it" "$@"
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    if [ ! -e "$plugins/platforms/libqwayland-generic.so" ]; then
        skip "Qt's Wayland platform plugin is not installed (Debian: qt6-wayland)"
    fi
}

make_scratch
weston_pid=

die() {
    local log
    echo "FAIL: $*"
    for log in "$tmp"/*.log; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log" .log) output (last lines)"
            tail -n 30 "$log"
        fi
    done
    exit 1
}

# Starts Weston with the given back-end options, software rendering and a socket of its own in a
# private runtime folder, which the clients started after it use. --debug opens the debug and
# screenshot protocols, through which the tests look at what Weston shows. Weston leads a process group
# with its helpers in it: the group is ended at exit.
start_weston() {
    mkdir -m 700 "$tmp/runtime"
    export XDG_RUNTIME_DIR=$tmp/runtime WAYLAND_DISPLAY=zorbly-test
    setsid weston "$@" --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
        --no-config --idle-time=0 --debug >"$tmp/weston.log" 2>&1 &
    weston_pid=$!
    track_process "-$weston_pid"
    wait_for 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || die "Weston did not start"
}

stop_weston() {
    kill -TERM "$weston_pid"
    wait "$weston_pid" || die "Weston did not end cleanly"
    forget_process "-$weston_pid"
    weston_pid=
}

# The program's top-level window titled $1 as Weston's scene graph lists it: its line, the line of its
# place, and the line of the place of its opaque content (the window without its decorations).
window_in_scene() {
    weston-debug scene-graph 2>/dev/null \
        | grep -A 2 -F "top-level window '$1' of zorbly-flashcards," | grep -F -B 2 '[opaque: ('
}

# The place of that opaque content: "left top right bottom", nothing while the window is not shown.
content_of() {
    window_in_scene "$1" \
        | sed -n -E 's/.*\[opaque: \(([0-9]+), ([0-9]+)\) -> \(([0-9]+), ([0-9]+)\)\].*/\1 \2 \3 \4/p'
}

# Ends the program with SIGTERM, as a session ends its programs: it must end by that signal (status
# 143), with no crash and no sanitizer report in $tmp/program.log. $1 is the program's process, $2 the
# process to wait for: the program, or strace, which ends with its tracee and passes on how it ended.
end_program() {
    local status=0
    kill -TERM "$1"
    wait "$2" || status=$?
    forget_process "$2"
    echo "ended on SIGTERM with status $status"
    [ "$status" -eq 143 ] || die "the program ended with status $status, not by SIGTERM (143)"
    if grep -E 'AddressSanitizer|runtime error:|Segmentation|failed to start' "$tmp/program.log"; then
        die "the program reported an error"
    fi
}
