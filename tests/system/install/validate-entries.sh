#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators without a single remark.
# desktop-file-validate fails only on errors, so its warnings and hints are caught here. The metadata is
# the file the build installs, written for the AppStream of the system (packaging/CMakeLists.txt).
#
#   validate-entries.sh <desktop entry> <metainfo>
set -euo pipefail

desktop=$1
metainfo=$2
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
require_tools "Debian: desktop-file-utils, appstream" desktop-file-validate appstreamcli

if ! report=$(desktop-file-validate "$desktop" 2>&1); then
    fail "desktop-file-validate refuses $desktop"
fi
printf '%s\n' "$report" | sed '/^$/d'
if printf '%s\n' "$report" | grep -E ': (error|warning|hint): ' >/dev/null; then
    fail "$desktop has errors, warnings or hints"
fi

# --strict fails on infos too; --no-net leaves the screenshot and home page unchecked.
if ! appstreamcli validate --no-net --strict --pedantic "$metainfo"; then
    fail "the metainfo does not validate"
fi

exit "$status"
