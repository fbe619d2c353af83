# Fresh Debian base systems in a folder, for tools/check-on-debian and tools/check-clean-system (sourced,
# not run; as root). A system is made with debootstrap (the required and important packages, as the
# installer lays down before any task), and the commands run in it through chroot with the file systems
# a desktop's programs and the test suite expect: /proc, /sys (read-only), a /dev of its own with a
# private pseudo-terminal instance and /dev/shm, and empty /tmp and /run.
#
# Everything is done in namespaces of the script's own (debian_private_namespace): a mount namespace, so
# that no mount is seen outside or outlives the script, and a PID namespace, so that no process started
# in the system outlives it either. The caller's traps unmount and end what is left all the same.

# The Debian releases the program is supported on, by number or code name; prints the code name.
debian_codename() {
    case "$1" in
    12 | bookworm) echo bookworm ;;
    13 | trixie) echo trixie ;;
    *) return 1 ;;
    esac
}

# The release of the running system, as a code name, or nothing.
debian_host_codename() {
    (. /etc/os-release && echo "${VERSION_CODENAME:-}")
}

# Downloads are kept between runs, one folder a release: what debootstrap fetches, and, where asked,
# the packages apt fetches in the system. Each run's system is made anew from them.
debian_cache=/var/cache/zorbly-debian

# Runs the calling script again as the first process of new mount and PID namespaces, unless it is
# already there: call as `debian_private_namespace "$0" "$@"` before anything is mounted. Mounts made
# there stay there (private propagation), and when the script ends, the kernel ends every process left
# in its PID namespace.
debian_private_namespace() {
    [ -n "${ZORBLY_DEBIAN_NAMESPACE:-}" ] && return 0
    ZORBLY_DEBIAN_NAMESPACE=1 exec unshare --mount --propagation private --pid --fork --kill-child \
        --mount-proc "$@"
}

# Makes a fresh base system of the release in <root> (which must not exist yet). debootstrap's output
# goes to <log>. With --apt-cache, the packages apt fetches in the system are kept for the next run.
debian_system_new() {
    local root=$1 codename=$2 log=$3 apt_cache=${4:-}
    mkdir -p "$debian_cache/$codename/debootstrap"
    if ! debootstrap --cache-dir="$debian_cache/$codename/debootstrap" "$codename" "$root" \
        http://deb.debian.org/debian >"$log" 2>&1; then
        tail -n 20 "$log"
        echo "debootstrap could not make a $codename system" >&2
        return 1
    fi
    debian_system_mount "$root"
    if [ "$apt_cache" = --apt-cache ]; then
        mkdir -p "$debian_cache/$codename/apt"
        mount --bind "$debian_cache/$codename/apt" "$root/var/cache/apt/archives"
    fi
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # Packages installed in the system start no services: there is no init to look after them, and
    # whatever a package started would outlive the run. (The test suite starts its own servers.)
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
}

# Mounts what programs in the system expect.
debian_system_mount() {
    local root=$1 node
    # The system's root is a mount point, as a machine's root is: `unshare --mount` sets the propagation of
    # / and fails ("cannot change root filesystem propagation") where / is a mere folder, and the tests
    # that make namespaces of their own (the screen reader's, the read-only home of the no-writes check)
    # would find none to be had.
    mount --bind "$root" "$root"
    mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
    mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
    # A /dev of the system's own, with the usual nodes, its own pseudo terminals and shared memory.
    mount -t tmpfs -o mode=755,nosuid,size=64m dev "$root/dev"
    for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
        IFS=: read -r name major minor <<<"$node"
        mknod -m 666 "$root/dev/$name" c "$major" "$minor"
    done
    mkdir "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5,nosuid,noexec devpts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"
    ln -s /proc/self/fd/1 "$root/dev/stdout"
    ln -s /proc/self/fd/2 "$root/dev/stderr"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
    mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
    mkdir -m 1777 "$root/run/lock"
    mkdir -m 755 "$root/run/user"
}

# Runs a command in the system as root, with the environment of a fresh login and no input.
debian_system_run() {
    local root=$1
    shift
    chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        USER=root LOGNAME=root SHELL=/bin/bash LANG=C.UTF-8 "$@" </dev/null
}

# The processes whose root folder is <root> or lies in it, one PID a line.
debian_system_processes() {
    local root pid dir
    root=$(realpath "$1")
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        [ "$pid" = "$$" ] && continue
        case "$(readlink "$dir/root" 2>/dev/null)" in
        "$root" | "$root"/*) echo "$pid" ;;
        esac
    done
}

# Ends every process still running in the system (TERM, then KILL) and says which they were.
debian_system_stop() {
    local root=$1 pids pid
    pids=$(debian_system_processes "$root")
    [ -n "$pids" ] || return 0
    echo "still running in the system, ended now:"
    for pid in $pids; do
        echo "  $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
        kill -TERM "$pid" 2>/dev/null || true
    done
    for _ in $(seq 50); do
        [ -n "$(debian_system_processes "$root")" ] || return 0
        sleep 0.1
    done
    for pid in $(debian_system_processes "$root"); do
        kill -KILL "$pid" 2>/dev/null || true
    done
}

# Unmounts everything mounted in the system, the deepest first.
debian_system_unmount() {
    local root point
    root=$(realpath "$1")
    # /proc/self/mountinfo's fifth field is the mount point (no blank in it here: the folder has none).
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo |
        sort -r | while read -r point; do
        umount "$point" 2>/dev/null || umount --lazy "$point"
    done
}

# Ends, unmounts and, unless <keep> is set, deletes the folder <work> that holds the system.
debian_system_remove() {
    local work=$1 keep=${2:-}
    [ -d "$work" ] || return 0
    debian_system_stop "$work"
    debian_system_unmount "$work"
    if [ -z "$keep" ]; then
        rm -rf --one-file-system "$work"
    fi
}

# Makes the Debian package of the repository in <source> at its HEAD on a fresh system of the release, as
# tools/package makes it there, and copies it into <folder>. The system is made, used and removed in
# namespaces of its own.
debian_build_package() {
    local codename=$1 source=$2 out=$3 work status=0
    work=$(mktemp -d "/var/tmp/zorbly-package-$codename.XXXXXX")
    ZORBLY_DEBIAN_NAMESPACE=1 unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
        bash -c 'source "$1/tools/debian-system.sh" && debian_build_package_here "$@"' \
        _ "$source" "$codename" "$work" "$out" || status=$?
    debian_system_remove "$work"
    return "$status"
}

# The part of debian_build_package in its namespaces.
debian_build_package_here() {
    local source=$1 codename=$2 work=$3 out=$4 root=$3/root clone=/root/zorbly-flashcards
    trap 'debian_system_stop "$root"; debian_system_unmount "$root"' EXIT
    debian_system_new "$root" "$codename" "$work/debootstrap.log" --apt-cache || return 1
    git -c advice.detachedHead=false clone --quiet --no-checkout "$source" "$root$clone"
    git -C "$root$clone" -c advice.detachedHead=false checkout --quiet --detach "$(git -C "$source" rev-parse HEAD)"
    if ! debian_system_run "$root" bash -c "cd $clone && exec tools/package" >"$work/package.log" 2>&1; then
        tail -n 40 "$work/package.log"
        echo "tools/package failed on a fresh $codename system" >&2
        return 1
    fi
    rm -f "$out"/zorbly-flashcards_*.deb
    cp "$root$clone"/build/package/zorbly-flashcards_*.deb "$out/"
}
