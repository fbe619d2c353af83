#!/usr/bin/env bash
# The program writes nothing anywhere: no settings, no files, no folders. It reads its four sounds from
# its own folder, and that is all it asks of the file system.
#
# The built program runs on a private X server (real windows, clicked from outside with xdotool: the
# program a child starts, with the real host, its sound player and the PulseAudio client library) under
# `strace -f`, which records, with the stack of each call, every system call that can change the file
# system: opening with a flag that can write or create, creat, mkdir, mknod, link, symlink, rename,
# unlink, rmdir, truncate, changes of mode, owner, times and extended attributes, and bind() of a UNIX
# socket to a path; and, to report them, connect() to UNIX sockets and the programs started. The script
# of a full run:
#   - an answer on the keypad's "Enter", which plays a sound: the sound file is read and the sound
#     library goes to the sound server;
#   - Help > Help opens the help window; Help > About shows the About box, closed again;
#   - a timed game of one second with no wrong answer: "Game Over", then the reward game opens and one
#     shot is fired with the Up key (its sound is read);
#   - File > Exit, which must end the program with status 0.
# A short run answers once and leaves through File > Exit. Each run has a fresh, private home folder,
# temporary folder (TMPDIR), working folder and X server:
#   1. desktop session, empty home: XDG_RUNTIME_DIR is a private folder in which a stand-in sound server
#      listens, as PulseAudio or PipeWire does in every desktop session;
#   2. desktop session, read-only home: the same with a home folder that cannot be written to;
#   3. no session runtime folder (short): XDG_RUNTIME_DIR not set, as in a shell from su or a bare ssh
#      login; empty home, no sound server;
#   4. a session runtime folder in which no sound server runs (short), empty home.
# DBUS_SESSION_BUS_ADDRESS names a bus on which nothing answers: without any address, libdbus would start
# a session bus of its own through dbus-launch where that is installed (a record in $HOME/.dbus, a socket
# /tmp/dbus-XXXXXXXXXX, a bus that lives as long as the X server), which depends on the machine and makes
# a run slow; a desktop session always has one.
#
# What counts as a write: any such call that succeeded, by the program or by a program it started,
# except on /dev and /proc (the sound library's shared memory lives in /dev/shm; /proc/self holds the
# process's own settings). The system's own sockets - the X server's in /tmp/.X11-unix, the session bus,
# the sound server's in $XDG_RUNTIME_DIR/pulse - were made by their servers, and the program only
# connects to them, which changes nothing: they are listed, not exempted. A socket bound to a path is a
# file created; abstract sockets have no file.
#
# Each write is put down to the innermost library in its stack (the C library, the loader and the
# sanitizer and C++ runtimes only carry it to the kernel). A write, or even a refused attempt, from the
# program's own code fails the check. A write that a system library makes on the program's behalf fails
# it too, unless it is one of these, and then only under the condition that brings it (writes.awk):
#   - Qt's QStandardPaths makes $TMPDIR/runtime-<user> when XDG_RUNTIME_DIR is not set;
#   - libpulse makes its runtime folder when XDG_RUNTIME_DIR is not set: $HOME/.config/pulse, a folder
#     $TMPDIR/pulse-XXXXXXXXXXXX and a link <machine-id>-runtime to it in $HOME/.config/pulse;
#   - libpulse makes $XDG_RUNTIME_DIR/pulse when no sound server has made it;
#   - libpulse makes its cookie $HOME/.config/pulse/cookie, and the folders to it, when a sound server
#     answers and no cookie exists yet (PipeWire makes none; PulseAudio makes its own);
#   - fontconfig writes a cache in $HOME/.cache/fontconfig or /var/cache/fontconfig for a font folder
#     that has none or a stale one.
# The report lists, run by run, each write with its library and condition, each refused attempt, the
# sockets connected to, the programs started and any of them still running once the program has ended.
#
# LeakSanitizer cannot run under ptrace: leaks are the other tests' business. The stacks cost most of the
# time of a run (about 6 s of each start, while the libraries load).
#
#   check-no-writes.sh <program> <stand-in sound server>
#
# With NOWRITES_KEEP set, the traces, homes and logs stay in the scratch folder, whose name is printed.
set -euo pipefail

program=$(realpath "$1")
soundserver=$2
program_folder=$(dirname "$program")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
user=$(id -un)
# shellcheck source=../lib.sh
source "$here/../lib.sh"

require_tools "Debian: xvfb, xdotool, strace" Xvfb xdotool strace
strace -qq -k -e trace=getpid -o /dev/null true 2>/dev/null \
    || skip "this strace cannot print stack traces (-k)"

make_scratch
keep_scratch=${NOWRITES_KEEP:-}
server=
tracer=
# The program's process, which the waits watch (wait_for gives up at once should it end meanwhile).
program_pid=
at_exit stop_program

# Waits as wait_for does; on a timeout, says what was awaited and fails.
expect() {
    local seconds=$1 what=$2
    shift 2
    wait_for "$seconds" "$@" && return 0
    echo "gave up waiting for $what"
    return 1
}

# Each run has an X server of its own (lib.sh's start_xvfb), so no window of one run is left for the
# next; its screen size is its own, apart from the other tests' servers.
start_x_server() { start_xvfb "$run_dir/xvfb.log" 1032x776; }

# Ends a program that the script could not end through File > Exit.
stop_program() {
    if alive "$program_pid"; then
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    program_pid=
    watched=
    stop_process "$tracer" || true
    tracer=
}

# A read-only home: a read-only bind mount in a mount namespace of its own when running as root (root
# writes through any mode bits), the mode bits otherwise.
readonly_home_works() {
    [ "$(id -u)" -ne 0 ] && return 0
    mkdir -p "$tmp/probe"
    unshare --mount sh -c 'mount --bind -o ro "$1" "$1" && ! touch "$1/x"' sh "$tmp/probe" 2>/dev/null
}

# ---------------------------------------------------------------------------------------------------
# Driving the program

# A popup menu is a window of ours that bears the application's name alone (as _NET_WM_NAME only, which
# `xdotool search --name` does not read).
menu_shown() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^zorbly-flashcards$' 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Zorbly Math Flashcards" ] && return 0
    done
    return 1
}
# The traces of the run hold the call $1 (an extended regular expression).
# (grep reads the files itself: under pipefail, a `cat` cut off by grep -q's early exit would fail the
# pipeline.)
traced() { grep -E -q "$1" "$run_dir"/trace.* 2>/dev/null; }
ended() { ! alive "$program_pid"; }

# The id of strace's child that runs the program's file, or nothing while there is none. The file is
# known by its device and inode, not by the name /proc/<pid>/exe gives: that name is the path as the
# process's own mount namespace lays it out, and the run with a read-only home has a namespace of its
# own; in a chroot, that name begins with the chroot's folder.
traced_program() {
    local pid file
    file=$(stat -L -c '%d:%i' "$program")
    for pid in $(ps -o pid= --ppid "$tracer"); do
        if [ "$(stat -L -c '%d:%i' "/proc/$pid/exe" 2>/dev/null)" = "$file" ]; then
            echo "$pid"
            return
        fi
    done
}

drill_title='^Zorbly Math Flashcards 1\.0$'
focus() { timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# Opens the File menu with a click (the drill window is raised first: the help window may cover it).
open_file_menu() {
    drill_click "$drill" File || return 1
    expect 5 "the File menu" menu_shown
}

# Presses Return in the message box titled $1 and waits for it to close.
close_box() {
    local box
    expect 20 "the box \"$1\"" window_shown "$1" || return 1
    box=$(find_window "$1")
    focus "$box"
    xdotool key Return
    expect 10 "the box \"$1\" to close" window_gone "$1"
}

answer_sound="openat\(AT_FDCWD<[^>]*>, \"$program_folder/(tada|uhoh)\.wav\", O_RDONLY[^)]*\) = [0-9]"
fire_sound="openat\(AT_FDCWD<[^>]*>, \"$program_folder/fire\.wav\", O_RDONLY[^)]*\) = [0-9]"
# The sound player's thread looks for a sound server as the program starts, whether one runs or not.
player_started="connect\([^\"]*sun_path=\"[^\"]*/native\""

# The answer on the keypad's Enter: before the first card both numbers are 0 and the empty answer reads
# 0, a right answer. The click waits until the program's sound player has looked for a server: a second
# click, should the first be lost, would be a wrong answer.
step_answer() {
    expect 60 "the sound player to look for a server" traced "$player_started" || return 1
    drill_click "$drill" btnEnter || return 1
    expect 60 "the answer sound to be read" traced "$answer_sound" || return 1
    if [ -n "$server_socket" ]; then
        expect 60 "the sound library to reach the sound server" \
            traced "connect\([^\"]*sun_path=\"$server_socket\"" || return 1
    fi
    reached+=" sound"
}

# The help window is the first item of the Help menu, the last title: Left from File goes round to it.
step_help() {
    open_file_menu || return 1
    xdotool key Left Return
    expect 20 "the help window" window_shown '^Zorbly Math Flashcards 1\.0 - Help$' || return 1
    reached+=" help"
}

# About is the last item of the Help menu: Up from the first goes round to it.
step_about() {
    open_file_menu || return 1
    xdotool key Left Up Return
    close_box '^About Zorbly Math Flashcards 1\.0$' || return 1
    reached+=" about"
}

# A timed game of one second: Enter in the countdown box (txtCountDown) starts the countdown. No answer
# is wrong, so the reward game follows the score.
step_game() {
    local game game_title='^Vortalon Reward Game - Zorbly Math Flashcards 1\.0$'
    focus "$drill"
    drill_click "$drill" txtCountDown || return 1
    xdotool key ctrl+a type 1
    xdotool key Return
    close_box '^Game Over$' || return 1
    close_box '^Are you ready to play Vortalon\?$' || return 1
    expect 20 "the game window" window_shown "$game_title" || return 1
    game=$(find_window "$game_title")
    focus "$game"
    # Up, held long enough for the ship's timer to see it, fires one shot.
    xdotool keydown Up
    sleep 0.3
    xdotool keyup Up
    expect 60 "the shot's sound to be read" traced "$fire_sound" || return 1
    reached+=" game shot"
}

# File > Exit: Exit is the first item of the File menu. The game may end on its own at any time with a
# message that holds every other window until it is closed: it is closed, and Exit chosen again.
step_exit() {
    local tries=0
    while ! ended; do
        tries=$((tries + 1))
        if [ "$tries" -gt 4 ]; then
            echo "gave up choosing File > Exit"
            return 1
        fi
        if window_shown '^Thanks for playing Vortalon$'; then
            close_box '^Thanks for playing Vortalon$' || return 1
        fi
        open_file_menu || continue
        xdotool key Down Return
        wait_for 10 ended || true
    done
    reached+=" exit"
}

# After the program: programs it started may outlive it (a session bus that dbus-launch started lives as
# long as the X server), and strace waits for them. They are listed, the X server goes, and whatever still
# runs after that is ended. Sets exit_code to the program's exit status, as strace gives it back.
finish_run() {
    local leftover pid tries=50
    stop_xvfb
    leftover=
    for pid in $(ls "$run_dir" | sed -n 's/^trace\.//p'); do
        if alive "$pid"; then
            leftover+="  $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"$'\n'
        fi
    done
    if [ -n "$leftover" ]; then
        printf 'still running after the program ended:\n%s' "$leftover"
    fi
    while alive "$tracer" && [ "$tries" -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    if alive "$tracer"; then
        for pid in $(ls "$run_dir" | sed -n 's/^trace\.//p'); do
            alive "$pid" && kill -KILL "$pid" 2>/dev/null
        done
    fi
    exit_code=0
    wait "$tracer" || exit_code=$?
    forget_process "$tracer"
    tracer=
    program_pid=
    watched=
}

# ---------------------------------------------------------------------------------------------------
# One run: run <name> <home: empty|read-only> <session: server|empty|none> <script: full|short>

traced_calls=open,openat,openat2,creat,mkdir,mkdirat,mknod,mknodat,link,linkat,symlink,symlinkat
traced_calls+=,rename,renameat,renameat2,unlink,unlinkat,rmdir,truncate,ftruncate
traced_calls+=,chmod,fchmod,fchmodat,chown,fchown,lchown,fchownat,utime,utimes,utimensat,futimesat
traced_calls+=,setxattr,lsetxattr,fsetxattr,removexattr,lremovexattr,fremovexattr
traced_calls+=,bind,connect,execve,execveat

# A program that cannot reach its X server at start is started again on a new one, after a pause. Now and
# then, on a machine where other tests start and stop X servers all the time, the program's first
# connection is refused although the server answered the script a moment before; it has come two or
# three times in a row. What the program and its connections said is kept in the report.
run() {
    local attempt
    for attempt in 1 2 3 4; do
        run_once "$@" && return
        echo "the program could not reach the X server $DISPLAY at start (attempt $attempt):"
        sed -n '1p' "$run_dir/program.log" | sed 's/^/  said: /'
        grep -h -o -E 'connect\([^"]*sun_path=@?"/tmp/\.X11-unix/X[0-9]+"\}, [0-9]+\) = .*' \
            "$run_dir"/trace.* 2>/dev/null | sed 's/^/  /' || true
        chmod -R u+w "$run_dir" 2>/dev/null || true
        rm -rf "$run_dir"
        sleep 2
    done
    fail "$1: the program could not reach an X server"
}

# Returns 1 when the program could not reach the X server, and nothing was checked.
run_once() {
    local name=$1 home_kind=$2 session=$3 script=$4
    run_dir=$tmp/$name
    local home=$run_dir/home work=$run_dir/work private_tmp=$run_dir/tmp runtime=
    mkdir -p "$home" "$work" "$private_tmp"
    server_socket=
    reached=
    start_x_server || skip "Xvfb did not start: $(cat "$run_dir/xvfb.log")"

    local environment=(PATH=/usr/bin:/bin HOME="$home" USER="$user" LOGNAME="$user" TMPDIR="$private_tmp"
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
    if [ "$session" != none ]; then
        runtime=$run_dir/runtime
        mkdir -m 700 "$runtime"
        environment+=(XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
    else
        environment+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$run_dir/bus")
    fi
    if [ "$session" = server ]; then
        mkdir -m 700 "$runtime/pulse"
        server_socket=$runtime/pulse/native
        "$soundserver" "$server_socket" >"$run_dir/server.log" 2>&1 &
        server=$!
        track_process "$server"
        if ! wait_for 10 grep -q ready "$run_dir/server.log"; then
            fail "$name: the stand-in sound server did not start: $(cat "$run_dir/server.log")"
            return
        fi
    fi

    local launcher=()
    if [ "$home_kind" = read-only ]; then
        if [ "$(id -u)" -eq 0 ]; then
            launcher=(unshare --mount sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' "$home")
        else
            chmod 555 "$home"
        fi
    fi

    echo
    echo "=== run $name: home $home_kind, $(
        case $session in
        server) echo "session runtime folder with a sound server in it" ;;
        empty) echo "session runtime folder without a sound server" ;;
        none) echo "no session runtime folder (XDG_RUNTIME_DIR not set)" ;;
        esac
    )"
    (
        cd "$work"
        exec "${launcher[@]}" env -i "${environment[@]}" \
            strace -f -ff --seccomp-bpf -qq -k -y -s 256 -o "$run_dir/trace" \
            -e trace="$traced_calls" -e signal=none "$program"
    ) >"$run_dir/program.log" 2>&1 &
    tracer=$!
    track_process "$tracer"
    local started=$SECONDS failed=
    # The program is the child of strace that runs the program's file (traced_program). Under the
    # sanitizers and strace on a crowded machine, starting takes a while: the waits end as soon as the
    # program and its window are there.
    wait_for 60 eval 'program_pid=$(traced_program); [ -n "$program_pid" ]' || true
    watched=$program_pid

    # Without the program's process the script could not tell when the program ends, and would take down
    # the X server under it.
    if [ -z "$program_pid" ]; then
        failed="start: no process of strace's runs $program"
    elif expect 180 "the drill window" window_shown "$drill_title"; then
        drill=$(find_window "$drill_title")
        local steps=(step_answer step_help step_about step_game step_exit)
        [ "$script" = short ] && steps=(step_answer step_exit)
        for step in "${steps[@]}"; do
            if ! "$step"; then
                failed=$step
                break
            fi
        done
    else
        failed=start
    fi
    if [ -n "$failed" ] && alive "$program_pid"; then
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    finish_run
    if [ "$failed" = start ] && grep -q 'could not connect to display' "$run_dir/program.log"; then
        stop_sound_server
        return 1
    fi
    echo "reached:${reached:- nothing} ($((SECONDS - started)) s)"
    if [ -z "$failed" ] && [ "$exit_code" -ne 0 ]; then
        failed="exit: the program ended with status $exit_code"
    fi
    if [ -n "$failed" ]; then
        fail "$name: the script stopped at $failed"
        echo "--- program output"
        cat "$run_dir/program.log"
        echo "--- X server output"
        cat "$run_dir/xvfb.log"
    fi
    stop_sound_server

    analyse "$name" "$home" "$private_tmp" "$runtime" "$session" "$work" || status=1
}

stop_sound_server() {
    stop_process "$server" || true
    server=
}

# Reads the traces of the run (writes.awk) and prints what was written, refused, connected to and started.
analyse() {
    local name=$1 home=$2 private_tmp=$3 runtime=$4 session=$5 work=$6
    local trace_files=("$run_dir"/trace.*)
    if [ ! -e "${trace_files[0]}" ]; then
        fail "$name: no trace was written"
        return 1
    fi
    awk -v run="$name" -v home="$home" -v tmpdir="$private_tmp" -v runtime="$runtime" \
        -v session="$session" -v user="$user" -v work="$work" -v program="$program" \
        -f "$here/writes.awk" "${trace_files[@]}"
}

# ---------------------------------------------------------------------------------------------------

run 1-session-empty-home empty server full
if readonly_home_works; then
    run 2-session-read-only-home read-only server full
else
    echo
    echo "=== run 2-session-read-only-home: not run, no read-only bind mount here (unshare --mount)"
    readonly_skipped=1
fi
run 3-no-runtime-folder empty none short
run 4-session-without-sound-server empty empty short

echo
if [ "$status" -ne 0 ]; then
    echo "FAIL"
    exit 1
fi
if [ -n "${readonly_skipped:-}" ]; then
    skip "the read-only home could not be made; every other run passed"
fi
echo "PASS: nothing written but the known library writes above, each under its condition"
