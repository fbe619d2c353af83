#!/usr/bin/env bash
# The Debian package, made as tools/package makes it (tools/make-deb: the release build with Debian's
# hardening flags, then CPack), passes lintian --pedantic without an error, a warning, an information
# or a pedantic remark; only lintian's experimental remarks are shown and allowed. The hardening that
# lintian cannot see in this program's binaries (it calls no function that fortify replaces, and the
# stack protector is not one of lintian's checks) is read from the compile commands of the build. The
# AppStream metadata and the desktop entry in the package pass their validators without a remark.
#
#   check-package.sh <source folder> <build folder for the package>
set -euo pipefail

source=$1
build=$2

for tool in lintian appstreamcli desktop-file-validate dpkg-buildflags dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian: lintian, appstream, desktop-file-utils, dpkg-dev)"
        exit 77
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# The test's own environment (the offscreen platform, the sanitizers' options) has no business in the
# package build.
if ! env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS \
    "$source/tools/make-deb" "$build" >"$tmp/build.log" 2>&1; then
    tail -n 40 "$tmp/build.log"
    echo "FAIL: the package was not built"
    exit 1
fi
deb=$(tail -n 1 "$tmp/build.log")
echo "package: $deb"

# lintian warns on stderr when run as root; that line is dropped, everything else is shown. It leaves a
# file of its own in the temporary folder behind: it gets ours, which goes at the end.
lintian_status=0
TMPDIR=$tmp lintian --pedantic --display-info --display-experimental --show-overrides \
    --fail-on error,warning,info,pedantic "$deb" >"$tmp/lintian.log" 2>&1 || lintian_status=$?
grep -v -F 'running with root privileges is not recommended' "$tmp/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian has findings on the package (status $lintian_status)"
# An override in the package would hide a finding from --fail-on: there are none.
grep -E '^O: ' "$tmp/lintian.log" >/dev/null && fail "the package overrides lintian findings"

# Every compiled file of the package's program was built with fortify and the stack protector.
commands=$build/compile_commands.json
if [ ! -s "$commands" ]; then
    fail "no compile commands in $build"
else
    files=$(grep -c '"command": ' "$commands")
    for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
        with=$(grep '"command": ' "$commands" | grep -c -F -- " $flag ") || true
        [ "$with" -eq "$files" ] || fail "$with of $files files were compiled with $flag"
    done
    echo "$files files compiled with -D_FORTIFY_SOURCE=2 and -fstack-protector-strong"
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
