#!/usr/bin/env bash
# The Debian package, made as tools/package makes it (dpkg-buildpackage from debian/, here without the
# package's own tests, which do not change what is packaged), passes lintian --pedantic without an error,
# a warning, an information or a pedantic remark, on the .changes file and so on every file it lists;
# only lintian's experimental remarks are shown and allowed. Every compile of the build had the hardening
# flags that dpkg-buildflags gives for hardening=+all (lintian sees only some of them in the binaries:
# fortify only where a function it replaces is called, the stack protector not at all). The AppStream
# metadata and the desktop entry in the package pass their validators without a remark.
#
#   check-package.sh <source folder> <build folder for the package>
set -euo pipefail

source=$1
build=$2
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

require_tools "Debian: lintian, appstream, desktop-file-utils, dpkg-dev, debhelper" \
    lintian appstreamcli desktop-file-validate dpkg-buildflags dpkg-buildpackage dh
if ! missing=$(cd "$source" && DEB_BUILD_OPTIONS=nocheck dpkg-checkbuilddeps 2>&1); then
    skip "$missing (tools/setup test installs them)"
fi
make_scratch

# The test's own environment (the offscreen platform, the sanitizers' options, the language) has no
# business in the package build.
if ! env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS -u QT_QPA_PLATFORM -u LANGUAGE \
    DEB_BUILD_OPTIONS="nocheck parallel=2" "$source/tools/package" --no-setup "$build" >"$tmp/package.log" 2>&1; then
    cat "$tmp/package.log"
    echo "FAIL: the package was not built"
    exit 1
fi
changes=$(ls "$build"/zorbly-flashcards_*.changes)
deb=$(ls "$build"/zorbly-flashcards_*.deb)
echo "package: $deb"

# lintian warns on stderr when run as root; that line is dropped, everything else is shown. It leaves a
# file of its own in the temporary folder behind: it gets ours, which goes at the end.
lintian_status=0
TMPDIR=$tmp lintian --pedantic --display-info --display-experimental --show-overrides \
    --fail-on error,warning,info,pedantic "$changes" >"$tmp/lintian.log" 2>&1 || lintian_status=$?
grep -v -F 'running with root privileges is not recommended' "$tmp/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian has findings on the package (status $lintian_status)"
# An override in the package would hide a finding from --fail-on: there are none.
grep -E '^O: ' "$tmp/lintian.log" >/dev/null && fail "the package overrides lintian findings"

# Every compile of the build had the hardening flags (dh's build log shows each command), but for those
# that name the build's own folder. AUTOMOC's runs of the preprocessor alone (-dM -E) compile nothing.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
compiles=$(grep -E '^(cd [^&]* && )?/usr/bin/c\+\+ .* -c ' "$build/build.log" | grep -v -F -e ' -dM -E ' || true)
files=$(printf '%s' "$compiles" | grep -c . || true)
if [ "$files" -eq 0 ]; then
    fail "no compile commands in $build/build.log"
else
    checked=()
    for flag in $flags; do
        case "$flag" in -ffile-prefix-map=* | -fdebug-prefix-map=* | -g | -O*) continue ;; esac
        with=$(printf '%s\n' "$compiles" | grep -c -F -- " $flag ") || true
        [ "$with" -eq "$files" ] || fail "$with of $files files were compiled with $flag"
        checked+=("$flag")
    done
    echo "$files files compiled with ${checked[*]}"
fi

dpkg-deb --extract "$deb" "$tmp/root"
metainfo=$tmp/root/usr/share/metainfo/com.corvelpublications.zorbly_flashcards.metainfo.xml
appstreamcli validate --no-net --strict --pedantic "$metainfo" || fail "the packaged metainfo does not validate"
desktop=$tmp/root/usr/share/applications/zorbly-flashcards.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate refuses the packaged desktop entry"
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    fail "desktop-file-validate has remarks on the packaged desktop entry"
fi

exit "$status"
