# Reads the traces of one run of the program (`strace -ff -k -y`, one file per thread: each call on a line
# of its own, followed by its stack, innermost frame first, on lines that begin with " > ") and prints the
# writes to the file system, the refused attempts, the sockets connected to and the programs started.
# Exits 1 when a write is not allowed: any write or attempt from the program's own code, and any write of
# a library that is not one of the known ones under its condition (known_write()).
#
# Variables: run (its name), home, tmpdir (TMPDIR), runtime (XDG_RUNTIME_DIR, empty when not set),
# session (server: a session runtime folder with a sound server in it, empty: one without, none: no
# session runtime folder), user, work (the working folder), program (the executable).

function reset_entry()
{
    last_name = ""
    call = ""
    library = ""
    functions = ""
    function_count = 0
}

# Adds `line` to the list named `list` once, counting repeats (the sound library tries the server again
# every few seconds, and each try repeats its attempts).
function note(list, line)
{
    if (!((list, line) in seen)) {
        order[list, ++listed[list]] = line
        seen[list, line] = 0
    }
    seen[list, line]++
}

function print_list(title, list,    i, line, times)
{
    printf "%s:%s\n", title, (listed[list] ? "" : " none")
    for (i = 1; i <= listed[list]; i++) {
        line = order[list, i]
        times = (seen[list, line] > 1) ? "  (" seen[list, line] " times)" : ""
        printf "  %s%s\n", line, times
    }
}

# The quoted strings of `text` into str[1..n], and the text before each (after the string before it)
# into before[1..n]. Returns n.
function quoted_strings(text,    n, rest)
{
    n = 0
    rest = text
    while (match(rest, /"([^"\\]|\\.)*"/)) {
        n++
        before[n] = substr(rest, 1, RSTART - 1)
        str[n] = substr(rest, RSTART + 1, RLENGTH - 2)
        rest = substr(rest, RSTART + RLENGTH)
    }
    return n
}

# The folder in a file descriptor decorated by -y ("AT_FDCWD</folder>" or "5</folder>") that ends `text`
# or begins it; empty when there is none.
function folder_of(text,    d)
{
    if (!match(text, /(AT_FDCWD|[0-9]+)<[^>]*>(, )?$/) && !match(text, /^(AT_FDCWD|[0-9]+)<[^>]*>/))
        return ""
    d = substr(text, RSTART, RLENGTH)
    sub(/^[^<]*</, "", d)
    sub(/>(, )?$/, "", d)
    return d
}

# String number k of the call as an absolute path: relative paths are taken from the folder of the file
# descriptor before them, or from the working folder.
function path_arg(k,    folder)
{
    if (str[k] ~ /^\//)
        return str[k]
    folder = folder_of(before[k])
    return (folder == "" ? cwd : folder) "/" str[k]
}

function under(path, folder)
{
    return path == folder || index(path, folder "/") == 1
}

# The writes of system libraries that the program cannot stop, each under the condition that brings it.
function known_write(lib, name, path)
{
    if (lib ~ /\/libQt6Core\.so/ && runtime == "" && name ~ /^mkdir/ && path == tmpdir "/runtime-" user)
        return "Qt's QStandardPaths makes its runtime folder when XDG_RUNTIME_DIR is not set"
    if (lib ~ /\/libpulse(common)?[-.]/) {
        if (runtime == "" && (path == home "/.config" || path == home "/.config/pulse" \
                || (name ~ /^mkdir/ && index(path, tmpdir "/pulse-") == 1) \
                || (name ~ /^symlink/ && path ~ ("^" home "/\\.config/pulse/[0-9a-f]+-runtime$"))))
            return "libpulse makes its runtime folder, linked from the home folder, when XDG_RUNTIME_DIR is not set"
        if (session == "empty" && name ~ /^mkdir/ && path == runtime "/pulse")
            return "libpulse makes $XDG_RUNTIME_DIR/pulse when no sound server has made it"
        if (session == "server" \
                && (path == home "/.config" || path == home "/.config/pulse" || path == home "/.config/pulse/cookie"))
            return "libpulse makes its cookie when a sound server answers and no cookie exists yet"
    }
    if (lib ~ /\/libfontconfig\.so/ && (under(path, home "/.cache/fontconfig") || under(path, "/var/cache/fontconfig")))
        return "fontconfig caches a font folder that has no up-to-date cache"
    return ""
}

function judge(    name, args, result, ok, n, path, what, lib, known, who)
{
    name = call
    sub(/\(.*/, "", name)
    args = call
    sub(/^[a-z0-9_]+\(/, "", args)
    if (!match(call, / = -?[0-9]+[^=]*$/))
        return
    result = substr(call, RSTART + 3)
    sub(/\) += -?[0-9]+[^=]*$/, "", args)
    ok = result !~ /^-1/
    if (folder_of(args) != "" && args ~ /^AT_FDCWD</)
        cwd = folder_of(args)

    n = quoted_strings(args)
    what = name
    if (name == "connect" || name == "bind") {
        # Only UNIX sockets with a path are files; abstract ones (sun_path=@"...") are not.
        if (args !~ /sa_family=AF_UNIX/ || args ~ /sun_path=@/ || !match(args, /sun_path="([^"\\]|\\.)*"/))
            return
        path = substr(args, RSTART + 10, RLENGTH - 11)
        if (name == "connect") {
            if (ok && !(path in sockets)) {
                sockets[path] = 1
                socket_list = socket_list "  " path "\n"
            }
            return
        }
        what = "bind a socket to"
    } else if (name ~ /^execve/) {
        if (n >= 1 && str[1] != program && !(str[1] in started)) {
            started[str[1]] = 1
            started_list = started_list "  " str[1] (ok ? "" : "  = " result) "\n"
        }
        return
    } else if (name ~ /^open/ || name == "creat") {
        if (name != "creat" && args !~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE/)
            return
        if (n < 1)
            return
        path = path_arg(1)
        if (ok && match(result, /^[0-9]+<[^>]*>/))
            path = folder_of(substr(result, RSTART, RLENGTH))
        what = (name == "creat" || args ~ /O_CREAT|O_TMPFILE/) ? "open to create" : "open for writing"
    } else if (name ~ /^(fchmod|fchown|fsetxattr|fremovexattr|ftruncate)$/) {
        path = folder_of(args)
    } else if (name ~ /^(symlink|link|rename)/) {
        # The new name is the last string; a rename also takes the old one away.
        if (n < 2)
            return
        path = path_arg(n)
        if (name ~ /^rename/)
            path = path_arg(1) " -> " path
    } else {
        if (n < 1)
            return
        path = path_arg(1)
    }
    # Memory, pipes and sockets have no place in the file system; /dev and /proc are not files on disk.
    if (path !~ /^\// || path ~ /^\/memfd:/ || path ~ /^\/(dev|proc)(\/|$)/)
        return

    lib = library == "" ? "(no stack)" : library
    ours = lib == program
    who = ours ? "the program itself" : lib
    sub(/.*\//, "", who)
    if (functions != "")
        who = who " (" functions ")"
    if (!ok) {
        note("attempts", who ": " what " " path "  = " result)
        if (ours)
            note("forbidden", who ": " what " " path "  = " result)
        return
    }
    known = ours ? "" : known_write(lib, name, path)
    note("writes", who ": " what " " path "\n      " (known == "" ? "NOT ALLOWED" : "known: " known))
    if (known == "")
        note("forbidden", who ": " what " " path)
}

FNR == 1 {
    if (call != "")
        judge()
    reset_entry()
    cwd = work
}

# A frame: " > /path/to/object(function+0x12) [0x34]". The C library, the loader and the sanitizer and
# C++ runtimes only carry a call to the kernel: the caller above them is the one that writes.
/^ > / {
    frame = substr($0, 4)
    object = frame
    sub(/\(.*/, "", object)
    if (library == "" && object ~ /^\// \
            && object !~ /\/(libc\.so|ld-linux|libpthread|libasan|libubsan|libstdc\+\+|libgcc_s)[^\/]*$/)
        library = object
    # The first three functions of that library, innermost first, without their parameters: a stripped
    # library names its hidden functions after the exported one before them, so one name alone misleads.
    if (library != "" && object == library && function_count < 3) {
        name = frame
        sub(/^[^(]*\(/, "", name)
        sub(/\) \[0x[0-9a-f]+\]$/, "", name)
        sub(/\+0x[0-9a-f]+$/, "", name)
        sub(/\(.*/, "", name)
        if (name != "" && name != last_name) {
            functions = functions (function_count ? " < " : "") name
            function_count++
        }
        last_name = name
    }
    next
}

/^[a-z0-9_]+\(/ {
    if (call != "")
        judge()
    reset_entry()
    call = $0
    next
}

END {
    if (call != "")
        judge()
    print_list("writes", "writes")
    print_list("refused attempts", "attempts")
    printf "sockets connected to:%s", (socket_list == "" ? " none\n" : "\n" socket_list)
    printf "programs started:%s", (started_list == "" ? " none\n" : "\n" started_list)
    if (listed["forbidden"]) {
        print_list("FAIL: " run ": writes that are not allowed", "forbidden")
        exit 1
    }
}
