#!/usr/bin/env bash
# The program opens a native Wayland window: started with QT_QPA_PLATFORM=wayland under a headless
# Weston of the test's own (private runtime folder and socket, software rendering), it
#   - attaches a buffer to its drill window's surface and commits it (the client's protocol log,
#     WAYLAND_DEBUG), with the title and the application id that match the desktop entry;
#   - is mapped by the compositor: Weston's scene graph lists its top-level window on the output,
#     as wide as the drill window's client area (599 pixels);
#   - ends on SIGTERM, as a session ends its programs, without a crash or a sanitizer report.
# A screenshot of the output is left in the build folder for people to look at.
#
#   check-wayland.sh <build folder>
set -euo pipefail

build=$1
program=$build/bin/zorbly-flashcards
plugin_dir=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)

for tool in weston weston-debug weston-screenshooter; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian: weston)"
        exit 77
    fi
done
if [ ! -e "$plugin_dir/platforms/libqwayland-generic.so" ]; then
    echo "SKIP: Qt's Wayland platform plugin is not installed (Debian: qt6-wayland)"
    exit 77
fi

tmp=$(mktemp -d)
weston_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    # Weston leads a process group of its own, with its shell and keyboard helpers in it.
    [ -n "$weston_pid" ] && kill -- "-$weston_pid" 2>/dev/null || true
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

runtime=$tmp/runtime
mkdir -m 700 "$runtime" "$tmp/work"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=zorbly-test
unset DISPLAY

# --debug opens the debug and screenshot protocols to clients, which this test reads through.
setsid weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug >"$tmp/weston.log" 2>&1 &
weston_pid=$!
wait_for 20 test -S "$runtime/$WAYLAND_DISPLAY" || die "Weston did not start"

# From an empty working folder, as a desktop starts it. LeakSanitizer never runs: SIGTERM ends it.
(
    cd "$tmp/work"
    exec env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program"
) >"$tmp/program.log" 2>&1 &
program_pid=$!

# The client's side: the xdg_toplevel of the drill window, its xdg_surface and wl_surface, and a
# buffer attached to that surface and committed.
toplevel_surface() {
    local toplevel xdg_surface
    toplevel=$(grep -o -E 'xdg_toplevel@[0-9]+\.set_title\("Zorbly Math Flashcards 1\.0"\)' "$tmp/program.log" \
        | head -n 1 | cut -d. -f1) || return 1
    [ -n "$toplevel" ] || return 1
    grep -F -q "$toplevel.set_app_id(\"zorbly-flashcards\")" "$tmp/program.log" || return 1
    xdg_surface=$(grep -o -E "xdg_surface@[0-9]+\.get_toplevel\(new id $toplevel\)" "$tmp/program.log" \
        | cut -d. -f1)
    grep -o -E "get_xdg_surface\(new id $xdg_surface, wl_surface@[0-9]+\)" "$tmp/program.log" \
        | grep -o -E 'wl_surface@[0-9]+'
}
drawn() {
    kill -0 "$program_pid" 2>/dev/null || return 1
    local surface
    surface=$(toplevel_surface) || return 1
    # An attach of a buffer, then a commit of the same surface.
    grep -E -- "-> $surface\.(attach\(wl_buffer@|commit\(\))" "$tmp/program.log" \
        | grep -A 1 -F '.attach(' | grep -q -F '.commit()'
}
wait_for 60 drawn || die "the drill window was not drawn on the Wayland surface"
surface=$(toplevel_surface)
echo "drill window drawn: a buffer attached to $surface and committed"

# The compositor's side: its scene graph lists every mapped view with its role, its client's PID and
# its title, and the part of it that is opaque: the window's content without the decorations.
mapped() {
    weston-debug scene-graph >"$tmp/scene" 2>&1 || return 1
    grep -A 2 -F "role xdg_toplevel, PID $program_pid," "$tmp/scene" \
        | grep -F -A 2 "top-level window 'Zorbly Math Flashcards 1.0' of zorbly-flashcards" \
        | grep -q -F '[opaque: ('
}
wait_for 20 mapped || {
    cat "$tmp/scene"
    die "Weston does not show the drill window"
}
view=$(grep -A 2 -F "role xdg_toplevel, PID $program_pid," "$tmp/scene")
echo "$view"
read -r left right < <(printf '%s\n' "$view" \
    | sed -n -E 's/.*\[opaque: \(([0-9]+), [0-9]+\) -> \(([0-9]+), [0-9]+\)\].*/\1 \2/p')
[ $((right - left)) -eq 599 ] \
    || die "the drill window's content is $((right - left)) pixels wide on the output, not 599"

(cd "$build" && weston-screenshooter) >/dev/null 2>&1 && \
    mv "$(ls -t "$build"/wayland-screenshot-*.png | head -n 1)" "$build/wayland-drill-window.png" \
    && echo "screenshot: $build/wayland-drill-window.png"

kill -TERM "$program_pid"
exit_status=0
wait "$program_pid" || exit_status=$?
program_pid=
echo "ended on SIGTERM with status $exit_status"
[ "$exit_status" -eq 143 ] || die "the program ended with status $exit_status, not by SIGTERM (143)"
if grep -E 'AddressSanitizer|LeakSanitizer|runtime error:|Segmentation|failed to start|qt\.qpa\.wayland.*(failed|Failed)' \
    "$tmp/program.log"; then
    die "the program reported an error"
fi

kill -TERM "$weston_pid"
wait "$weston_pid" || die "Weston did not end cleanly"
weston_pid=
exit 0
