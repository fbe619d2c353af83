# shellcheck shell=bash
# shellcheck disable=SC2034 # status, tmp, keep_scratch and watched are the sourcing script's too
# Shared by the shell drivers of the system tests (sourced, not run): a scratch folder and the end of
# everything a test started, waiting for a condition, a private X server, the program's windows found by
# their titles, and the drill window's controls clicked by name.

# ---------------------------------------------------------------------------------------------------
# Outcome

status=0
# Notes a failed check and goes on; the test ends with "exit $status".
fail() {
    echo "FAIL: $*"
    status=1
}

# Ends the test as skipped (exit 77).
skip() {
    echo "SKIP: $*"
    exit 77
}

# Skips the test unless every tool named after $1 is installed; $1 says which packages hold them.
require_tools() {
    local packages=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed ($packages)"
    done
}

# ---------------------------------------------------------------------------------------------------
# The scratch folder, and the end of what the test started

tmp=
# Set to keep the scratch folder at exit (its name is printed).
keep_scratch=
# Commands run at exit, last registered first, before the processes are ended.
cleanups=()
# Processes to end at exit, last started first: process ids, and a process group as its id negated.
started=()

# Makes the scratch folder $tmp; at exit the cleanups run, every process still registered is ended and
# must be gone, and the folder is removed.
make_scratch() {
    tmp=$(mktemp -d)
    trap end_test EXIT
}

# Runs the command $* (one string, evaluated) at exit.
at_exit() {
    cleanups+=("$*")
}

# Registers the process $1 (a group: its id negated) to be ended at exit.
track_process() {
    started+=("$1")
}

# Takes the process $1 off the list: the test ended it, and waited for it, itself.
forget_process() {
    local i
    for i in "${!started[@]}"; do
        [ "${started[i]}" = "$1" ] && unset 'started[i]'
    done
    started=("${started[@]}")
}

# A process that has ended, even one not yet reaped by its parent, is not alive.
alive() {
    [ -n "$1" ] && [ -e "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# A process of the group $1 has not ended.
group_alive() {
    ps -e -o pgid=,stat= | awk -v group="$1" '$1 == group && $2 !~ /^Z/ { found = 1 } END { exit !found }'
}

# The process $1, or the group whose id $1 negates, has not ended.
running() { if [ "${1:0:1}" = - ]; then group_alive "${1#-}"; else alive "$1"; fi; }

# Ends the process $1 (a group: its id negated): SIGTERM, then SIGKILL should it not end within five
# seconds; takes it off the list. Fails when it still runs after that.
stop_process() {
    local id=$1 tries=50
    [ -n "$id" ] || return 0
    forget_process "$id"
    kill -TERM -- "$id" 2>/dev/null || true
    while running "$id" && [ "$tries" -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    if running "$id"; then
        kill -KILL -- "$id" 2>/dev/null || true
        sleep 0.2
    fi
    wait "${id#-}" 2>/dev/null || true
    ! running "$id"
}

end_test() {
    local code=$? i id left=
    for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do
        eval "${cleanups[i]}" || true
    done
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        id=${started[i]}
        stop_process "$id" || left+=" $id"
    done
    wait 2>/dev/null || true
    if [ -n "$left" ]; then
        echo "FAIL: still running at the end of the test, after SIGKILL:$left"
        code=1
    fi
    if [ -n "$tmp" ]; then
        if [ -n "$keep_scratch" ]; then
            echo "scratch folder kept: $tmp"
        else
            # A read-only folder the test made is made writable again so that it can go.
            chmod -R u+w "$tmp" 2>/dev/null || true
            rm -rf "$tmp"
        fi
    fi
    exit "$code"
}

# ---------------------------------------------------------------------------------------------------
# Waiting

# The process the waits watch (the program, usually), or nothing.
watched=

# Polls a command every 0.1 s until it succeeds, for at most $1 seconds. Should the watched process end
# meanwhile, the command is tried once more and its answer is the answer: nothing will change any more.
wait_for() {
    local tries=$(($1 * 10))
    shift
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        if [ -n "$watched" ] && ! alive "$watched"; then
            "$@"
            return
        fi
        sleep 0.1
    done
}

# ---------------------------------------------------------------------------------------------------
# A private X server

xvfb=
xvfb_size=

# Our X server answers on $DISPLAY: it holds the display's lock (the lock file bears its process id)
# and reports its own screen size.
xvfb_ready() {
    local lock=/tmp/.X${DISPLAY#:}-lock
    [ -r "$lock" ] && [ "$(tr -d ' \n' <"$lock")" = "$xvfb" ] \
        && [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "${xvfb_size/x/ }" ]
}

# Starts a private X server (Xvfb) with a screen of $2 pixels (1024x768 when not given), its output in
# $1, and exports its DISPLAY; the one started before goes first. Other tests start and end X servers at
# the low display numbers meanwhile: ours takes a random one from 200 on, and another on a display
# already taken. -noreset: the server would otherwise start over, refusing clients a moment, each time
# its last client (the readiness check) leaves.
start_xvfb() {
    local log=$1 attempt watched=
    xvfb_size=${2:-1024x768}
    for attempt in 1 2 3 4 5; do
        [ "$attempt" -eq 1 ] || echo "Xvfb did not start on $DISPLAY (attempt $((attempt - 1))): once more"
        stop_xvfb
        export DISPLAY=:$((200 + RANDOM % 800))
        Xvfb "$DISPLAY" -screen 0 "${xvfb_size}x24" -nolisten tcp -noreset 2>"$log" &
        xvfb=$!
        track_process "$xvfb"
        if wait_for 20 eval '! alive "$xvfb" || xvfb_ready' && alive "$xvfb" && xvfb_ready; then
            return 0
        fi
    done
    return 1
}

stop_xvfb() {
    stop_process "$xvfb" || true
    xvfb=
}

# ---------------------------------------------------------------------------------------------------
# The program's windows on X (xdotool)

# A shown window of ours with the title $1 (a regular expression): xdotool takes one pattern a search, so
# two searches are crossed.
find_window() {
    comm -12 <(xdotool search --onlyvisible --classname '^zorbly-flashcards$' 2>/dev/null | sort) \
        <(xdotool search --onlyvisible --name "$1" 2>/dev/null | sort) | head -n 1
}
window_shown() { [ -n "$(find_window "$1")" ]; }
window_gone() { [ -z "$(find_window "$1")" ]; }

# The point of the drill window's control $2, "x y" in pixels of the drill window $1, at the control's
# centre. The client area is 8985 x 7005 twips (599 x 467 pixels) under the menu bar; a control's place
# is given as the window's tables give it, in twips (15 to a pixel). File is the first title of the menu
# bar. Fails, saying why, when the window is not as wide as its client area: the clicks would miss.
drill_point() {
    # shellcheck disable=SC2034 # the geometry's other variables, kept local
    local window=$1 control=$2 WINDOW X Y WIDTH= HEIGHT= SCREEN menu_bar left top width height
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)"
    if [ -z "$WIDTH" ]; then
        echo "the drill window $window is not there" >&2
        return 1
    fi
    if [ "$WIDTH" -ne 599 ]; then
        echo "the drill window is $WIDTH pixels wide, not 599: the clicks would miss" >&2
        return 1
    fi
    menu_bar=$((HEIGHT - 467))
    case $control in
    File)
        echo "15 $((menu_bar / 2))"
        return
        ;;
    btnEnter) read -r left top width height <<<"7320 3720 1335 615" ;;
    txtCountDown) read -r left top width height <<<"6600 360 975 495" ;;
    *)
        echo "the drill window has no control $control to click" >&2
        return 1
        ;;
    esac
    echo "$(((2 * left + width) / 30)) $((menu_bar + (2 * top + height) / 30))"
}

# Clicks the drill window $1's control $2. There is no window manager: windows lie in the order they
# were shown, and another window (the help window) covers the drill window until it is raised.
drill_click() {
    local point
    point=$(drill_point "$1" "$2") || return 1
    xdotool windowraise "$1"
    # shellcheck disable=SC2086 # "x y", two arguments
    xdotool mousemove --window "$1" $point click 1
}
