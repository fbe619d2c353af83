# Shared by tools/setup and tools/package (sourced, not run): installing what is missing from Debian,
# and building as the owner of the source folder under sudo. Expects $source_dir.

# Runs a command as root: directly when root already, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs those of the given Debian packages that are not installed; asks apt for nothing when all are.
install_missing() {
    local package missing=()
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        # Another apt run (an unattended upgrade, a second set-up) holds the lock for a while: wait for it.
        as_root apt-get -o DPkg::Lock::Timeout=600 update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
            --no-install-recommends "${missing[@]}"
    fi
}

# Runs a command as the owner of the source folder when started through sudo by that owner, so the build
# folder stays theirs; as the caller otherwise.
as_owner() {
    local owner home
    owner=$(stat -c %U "$source_dir")
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$owner" = "$SUDO_USER" ]; then
        home=$(getent passwd "$owner" | cut -d: -f6)
        runuser -u "$owner" -- env HOME="$home" USER="$owner" LOGNAME="$owner" "$@"
    else
        "$@"
    fi
}

# The package of the Liberation fonts 2, which stand in for Arial: fonts-liberation2 on Debian 12, where
# fonts-liberation is the older 1.07; fonts-liberation from Debian 13 on, where fonts-liberation2 is only
# a transitional package.
liberation_fonts() {
    if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = bookworm ]; then
        echo fonts-liberation2
    else
        echo fonts-liberation
    fi
}

# Installs the build dependencies in debian/control that are missing, as dpkg-checkbuilddeps names them
# (for the build profiles in DEB_BUILD_PROFILES, and without the tests' when DEB_BUILD_OPTIONS has
# nocheck; "Unmet" on Debian 12, "unmet" on Debian 13). Of alternatives, the first is taken, as Debian's
# build daemons do.
install_build_deps() {
    local missing
    install_missing dpkg-dev
    missing=$(cd "$source_dir" && dpkg-checkbuilddeps 2>&1 |
        sed -n 's/.*[Uu]nmet build dependencies: //p' | sed 's/([^)]*)//g; s/ | [^ ]*//g') || true
    # shellcheck disable=SC2086 # one name a word
    [ -z "$missing" ] || install_missing $missing
}
