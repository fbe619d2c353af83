#!/usr/bin/env bash
# A software centre finds the installed program: appstreamcli compose, which builds the catalog that
# software centres read, takes the installed tree without an error, a warning or a hint, ties the
# metadata to the desktop entry and finds the icon that the desktop entry names in the hicolor theme.
#
#   check-catalog.sh <cmake> <build folder>
set -euo pipefail

cmake=$1
build=$2
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

if ! command -v appstreamcli >/dev/null || [ ! -x /usr/libexec/appstreamcli-compose ]; then
    skip "appstreamcli compose is not installed (Debian: appstream, appstream-compose)"
fi
make_scratch

"$cmake" --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || {
    cat "$tmp/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
}

if ! appstreamcli compose --no-net --no-color --print-report=full --prefix=/ --origin=zorbly \
    --result-root="$tmp/catalog" "$tmp/prefix" >"$tmp/compose.log" 2>&1; then
    fail "appstreamcli compose failed"
fi
cat "$tmp/compose.log"
if grep -E '^ *[EWI]: ' "$tmp/compose.log" >/dev/null; then
    fail "appstreamcli compose reported issues"
fi

catalog=$tmp/catalog/share/swcatalog/xml/zorbly.xml.gz
if [ ! -f "$catalog" ]; then
    fail "no catalog was written"
    exit 1
fi
zcat "$catalog" >"$tmp/catalog.xml"
expect() {
    grep -F -- "$1" "$tmp/catalog.xml" >/dev/null || fail "the catalog lacks $1"
}
expect '<id>com.corvelpublications.zorbly_flashcards</id>'
expect '<launchable type="desktop-id">zorbly-flashcards.desktop</launchable>'
expect '<icon type="stock">zorbly-flashcards</icon>'
# A cached icon is one compose found and rendered from the installed theme folders.
expect '<icon type="cached" width="64" height="64">'
expect '<icon type="cached" width="128" height="128">'
expect '<binary>zorbly-flashcards</binary>'

exit "$status"
