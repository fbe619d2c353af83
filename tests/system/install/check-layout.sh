#!/usr/bin/env bash
# `cmake --install` lays out exactly the files a desktop needs: the program in a folder of its own with
# its four sounds beside it, a relative link to it in bin/, the icon in the hicolor sizes, the desktop
# entry and the AppStream metadata. Checked twice: into a prefix, and under DESTDIR with the prefix /usr,
# as the Debian package is made.
#
#   check-layout.sh <cmake> <build folder> <source folder>
set -euo pipefail

cmake=$1
build=$2
source=$3
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
make_scratch

expected_listing() {
    cat <<'EOF'
bin/zorbly-flashcards -> ../lib/zorbly-flashcards/zorbly-flashcards
lib/zorbly-flashcards/explosion.wav
lib/zorbly-flashcards/fire.wav
lib/zorbly-flashcards/tada.wav
lib/zorbly-flashcards/uhoh.wav
lib/zorbly-flashcards/zorbly-flashcards
share/applications/zorbly-flashcards.desktop
share/doc/zorbly-flashcards/changelog.gz
share/doc/zorbly-flashcards/copyright
share/icons/hicolor/128x128/apps/zorbly-flashcards.png
share/icons/hicolor/16x16/apps/zorbly-flashcards.png
share/icons/hicolor/256x256/apps/zorbly-flashcards.png
share/icons/hicolor/32x32/apps/zorbly-flashcards.png
share/icons/hicolor/48x48/apps/zorbly-flashcards.png
share/icons/hicolor/64x64/apps/zorbly-flashcards.png
share/icons/hicolor/scalable/apps/zorbly-flashcards.svg
share/man/man6/zorbly-flashcards.6.gz
share/metainfo/com.corvelpublications.zorbly_flashcards.metainfo.xml
EOF
}

# Width and height of a PNG, from its IHDR chunk (bytes 16 to 23, big-endian).
png_size() {
    od -An -tu1 -j16 -N8 "$1" \
        | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

check_tree() {
    local root=$1

    # Every file and link, and nothing else: a stray file (a test, a sound left in bin/) shows here too.
    (cd "$root" && find . \( -type f -printf '%P\n' \) -o \( -type l -printf '%P -> %l\n' \)) \
        | sort >"$tmp/listing"
    if ! diff -u <(expected_listing | sort) "$tmp/listing"; then
        fail "$root: installed files differ from the expected layout (- expected, + installed)"
    fi

    # The link leads to the real program, whose folder holds the sounds it reads.
    local program
    program=$(readlink -f "$root/bin/zorbly-flashcards")
    [ "$program" = "$(readlink -f "$root/lib/zorbly-flashcards/zorbly-flashcards")" ] \
        || fail "$root/bin/zorbly-flashcards leads to '$program', not to the program in lib/zorbly-flashcards"
    [ -x "$program" ] || fail "$program is not executable"
    [ -x "$root/bin/zorbly-flashcards" ] || fail "bin/zorbly-flashcards cannot be run"

    local sound
    for sound in tada uhoh fire explosion; do
        cmp -s "$source/assets/sounds/$sound.wav" "$(dirname "$program")/$sound.wav" \
            || fail "$sound.wav beside the program is not the committed sound"
    done

    # Each size in the folder named for it, and the file really of that size.
    local size file
    for size in 16 32 48 64 128 256; do
        file=$root/share/icons/hicolor/${size}x${size}/apps/zorbly-flashcards.png
        [ -f "$file" ] || continue
        cmp -s "$source/assets/icons/zorbly-flashcards-$size.png" "$file" \
            || fail "$file is not assets/icons/zorbly-flashcards-$size.png"
        [ "$(png_size "$file")" = "${size}x${size}" ] \
            || fail "$file is $(png_size "$file"), not ${size}x${size}"
    done
    cmp -s "$source/assets/icons/zorbly-flashcards.svg" \
        "$root/share/icons/hicolor/scalable/apps/zorbly-flashcards.svg" \
        || fail "the scalable icon is not assets/icons/zorbly-flashcards.svg"
    cmp -s "$source/packaging/zorbly-flashcards.desktop" \
        "$root/share/applications/zorbly-flashcards.desktop" \
        || fail "the installed desktop entry is not packaging/zorbly-flashcards.desktop"
    # The metainfo as written for the system's AppStream (packaging/CMakeLists.txt).
    cmp -s "$build/packaging/com.corvelpublications.zorbly_flashcards.metainfo.xml" \
        "$root/share/metainfo/com.corvelpublications.zorbly_flashcards.metainfo.xml" \
        || fail "the installed metainfo is not the one the build wrote"
}

"$cmake" --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || {
    cat "$tmp/install.log"
    fail "cmake --install into a prefix failed"
}
check_tree "$tmp/prefix"

DESTDIR=$tmp/stage "$cmake" --install "$build" --prefix /usr >"$tmp/stage.log" || {
    cat "$tmp/stage.log"
    fail "cmake --install under DESTDIR failed"
}
[ "$(cd "$tmp/stage" && find . -mindepth 1 -maxdepth 1 -printf '%P\n')" = usr ] \
    || fail "an install under DESTDIR with the prefix /usr puts files outside usr/"
check_tree "$tmp/stage/usr"

exit "$status"
