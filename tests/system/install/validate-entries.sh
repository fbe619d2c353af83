#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators without a single remark.
# desktop-file-validate fails only on errors, so its warnings and hints are caught here. The metadata is
# the file the build installs, written for the AppStream of the system (packaging/CMakeLists.txt).
#
#   validate-entries.sh <desktop entry> <metainfo>
set -euo pipefail

desktop=$1
metainfo=$2

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian: desktop-file-utils, appstream)"
        exit 77
    fi
done

status=0

if ! report=$(desktop-file-validate "$desktop" 2>&1); then
    status=1
fi
printf '%s\n' "$report" | sed '/^$/d'
if printf '%s\n' "$report" | grep -E ': (error|warning|hint): ' >/dev/null; then
    echo "FAIL: $desktop has errors, warnings or hints"
    status=1
fi

# --strict fails on infos too; --no-net leaves the screenshot and home page unchecked.
if ! appstreamcli validate --no-net --strict --pedantic "$metainfo"; then
    echo "FAIL: the metainfo does not validate"
    status=1
fi

exit "$status"
