#!/usr/bin/env bash
# The drill window opens centred on the screen in a native Wayland window on a real desktop. A Wayland
# client cannot place its own window: the desktop does. KWin, Plasma's compositor, places a new window
# in the middle of the screen, and this test shows that it does so with the program's drill window:
#   - KWin runs on a virtual 1024x768 screen, in private folders, on a private D-Bus session bus that
#     starts nothing on demand;
#   - the program is started under QT_QPA_PLATFORM=wayland from an empty working folder;
#   - a KWin script, loaded through the bus, prints the window's frame and the area KWin places windows
#     in: the frame's centre must be the area's centre (within a pixel, for an odd width);
#   - the program ends on SIGTERM without a crash or a sanitizer report, and KWin and the bus end too.
#
#   check-wayland-centred.sh <build folder>
set -euo pipefail

build=$1
source "$(dirname "${BASH_SOURCE[0]}")/weston-session.sh"
require_qt_wayland kwin_wayland dbus-daemon dbus-send

unset DISPLAY WAYLAND_DISPLAY
mkdir -m 700 "$tmp/runtime"
mkdir "$tmp/home" "$tmp/work"
export XDG_RUNTIME_DIR=$tmp/runtime HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/config \
    XDG_DATA_HOME=$tmp/home/data XDG_CACHE_HOME=$tmp/home/cache XDG_STATE_HOME=$tmp/home/state

# A session bus of the test's own, with no service files: nothing is started on demand.
cat >"$tmp/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$tmp/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$tmp/bus.conf" --nofork --nopidfile >"$tmp/bus.log" 2>&1 &
track_process "$!"
wait_for 20 test -S "$tmp/bus" || die "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/bus

# Debian gives kwin_wayland a file capability (cap_sys_resource, to raise its limit of open files); a
# container whose bounding set lacks it refuses to start such a file at all. A copy has no capability,
# and a virtual screen needs none.
cp "$(command -v kwin_wayland)" "$tmp/kwin_wayland"
# Scripts' print() goes to KWin's log under the category js (Plasma 6) or kwin_scripting (5.27).
QT_LOGGING_RULES='js.debug=true;kwin_scripting.debug=true' "$tmp/kwin_wayland" --virtual --width 1024 \
    --height 768 --socket zorbly-kwin --no-lockscreen --no-global-shortcuts --no-kactivities \
    >"$tmp/kwin.log" 2>&1 &
kwin=$!
track_process "$kwin"
wait_for 60 test -S "$XDG_RUNTIME_DIR/zorbly-kwin" || die "KWin did not start"

# LeakSanitizer never runs: SIGTERM ends the program.
(
    cd "$tmp/work"
    exec env WAYLAND_DISPLAY=zorbly-kwin QT_QPA_PLATFORM=wayland "$build/bin/zorbly-flashcards"
) >"$tmp/program.log" 2>&1 &
program=$!
track_process "$program"

# Each window KWin manages: its caption, frame and placement area, as one line of KWin's log.
cat >"$tmp/where.js" <<'EOF'
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows) {
    const frame = w.frameGeometry;
    const area = workspace.clientArea(KWin.PlacementArea, w);
    print("zorbly-placement '" + w.caption + "' frame " + frame.x + " " + frame.y + " " + frame.width + " "
        + frame.height + " area " + area.x + " " + area.y + " " + area.width + " " + area.height);
}
EOF
kwin_call() {
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting "org.kde.kwin.Scripting.$1" "${@:2}"
}
placement() {
    grep -o -E "zorbly-placement 'Zorbly Math Flashcards 1\.0' frame .*" "$tmp/kwin.log" | tail -n 1
}
ask_kwin() {
    kill -0 "$program" 2>/dev/null || return 1
    kwin_call unloadScript string:zorbly-where >/dev/null 2>&1 || true
    kwin_call loadScript string:"$tmp/where.js" string:zorbly-where >/dev/null 2>&1 || return 1
    kwin_call start >/dev/null 2>&1 || return 1
    sleep 0.5
    [ -n "$(placement)" ]
}
wait_for 60 ask_kwin || die "KWin does not show the drill window"
echo "KWin: $(placement)"
read -r x y width height area_x area_y area_width area_height \
    <<<"$(placement | sed -E 's/.* frame ([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+) area ([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+)$/\1 \2 \3 \4 \5 \6 \7 \8/')"
[ "${width%.*}" -ge 599 ] || die "the drill window is ${width} pixels wide, narrower than its client area"
# Twice the centres, to stay in whole numbers.
for axis in "x $x $width $area_x $area_width" "y $y $height $area_y $area_height"; do
    read -r name at size area_at area_size <<<"$axis"
    offset=$(((2 * ${at%.*} + ${size%.*}) - (2 * ${area_at%.*} + ${area_size%.*})))
    [ "${offset#-}" -le 2 ] \
        || die "the drill window's centre is $((offset / 2)) pixels off the screen's centre along $name"
done
echo "the drill window is centred on the screen"

end_program "$program" "$program"
kill -TERM "$kwin"
wait "$kwin" || true
forget_process "$kwin"
