#!/usr/bin/env bash
# The program opens a native Wayland window: started with QT_QPA_PLATFORM=wayland under a headless
# Weston of the test's own (private runtime folder and socket, software rendering), it
#   - attaches a buffer to its drill window's surface and commits it (the client's protocol log,
#     WAYLAND_DEBUG), with the title and the application id that match the desktop entry;
#   - is mapped by the compositor: Weston's scene graph lists the program's top-level window on the
#     output, its content as wide as the drill window's client area (599 pixels);
#   - ends on SIGTERM, as a session ends its programs, without a crash or a sanitizer report.
# A screenshot of the output is left in the build folder for people to look at.
#
#   check-wayland.sh <build folder>
set -euo pipefail

build=$1
source "$(dirname "${BASH_SOURCE[0]}")/weston-session.sh"
require_wayland weston-screenshooter

unset DISPLAY
start_weston --backend=headless-backend.so

# From an empty working folder, as a desktop starts it. LeakSanitizer never runs: SIGTERM ends it.
mkdir "$tmp/work"
(
    cd "$tmp/work"
    exec env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$build/bin/zorbly-flashcards"
) >"$tmp/program.log" 2>&1 &
program=$!
track_process "$program"

# The client's side: the xdg_toplevel of the drill window, its xdg_surface and wl_surface, and a
# buffer attached to that surface and committed. The protocol log names an object by its interface and
# number, joined by '@' (libwayland 1.21, Debian 12) or '#' (1.23, Debian 13).
toplevel_surface() {
    local toplevel xdg_surface
    toplevel=$(grep -o -E 'xdg_toplevel[@#][0-9]+\.set_title\("Zorbly Math Flashcards 1\.0"\)' "$tmp/program.log" \
        | head -n 1 | cut -d. -f1)
    [ -n "$toplevel" ] || return 1
    grep -F -q "$toplevel.set_app_id(\"zorbly-flashcards\")" "$tmp/program.log" || return 1
    xdg_surface=$(grep -o -E "xdg_surface[@#][0-9]+\.get_toplevel\(new id $toplevel\)" "$tmp/program.log" \
        | cut -d. -f1)
    grep -o -E "get_xdg_surface\(new id $xdg_surface, wl_surface[@#][0-9]+\)" "$tmp/program.log" \
        | grep -o -E 'wl_surface[@#][0-9]+'
}
drawn() {
    kill -0 "$program" 2>/dev/null || return 1
    local surface
    surface=$(toplevel_surface) || return 1
    grep -E -- "-> $surface\.(attach\(wl_buffer[@#]|commit\(\))" "$tmp/program.log" \
        | grep -A 1 -F '.attach(' | grep -q -F '.commit()'
}
wait_for 60 drawn || die "the drill window was not drawn on the Wayland surface"
echo "drill window drawn: a buffer attached to $(toplevel_surface) and committed"

# The compositor's side, where the scene graph names each window's client by its process.
mapped() { window_in_scene 'Zorbly Math Flashcards 1.0' | grep -q -F "role xdg_toplevel, PID $program,"; }
wait_for 20 mapped || {
    weston-debug scene-graph
    die "Weston does not show the drill window"
}
window_in_scene 'Zorbly Math Flashcards 1.0'
read -r left _ right _ <<<"$(content_of 'Zorbly Math Flashcards 1.0')"
[ $((right - left)) -eq 599 ] \
    || die "the drill window's content is $((right - left)) pixels wide on the output, not 599"

if (cd "$build" && weston-screenshooter) >/dev/null 2>&1; then
    mv "$(ls -t "$build"/wayland-screenshot-*.png | head -n 1)" "$build/wayland-drill-window.png"
    echo "screenshot: $build/wayland-drill-window.png"
fi

end_program "$program" "$program"
stop_weston
