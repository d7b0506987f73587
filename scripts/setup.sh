#!/usr/bin/env bash
# Usage: setup.sh [PACKAGE...]
# Installs whichever packages of packages.txt, and of those named, are missing.
set -euo pipefail

list="$(dirname "${BASH_SOURCE[0]}")/packages.txt"

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the equivalents of $list yourself if the build misses any." >&2
    exit 0
fi

missing=()
while read -r package; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done < <(printf '%s\n' "$@" | cat "$list" - | grep -v -e '^#' -e '^$')
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
