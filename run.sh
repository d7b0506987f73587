#!/usr/bin/env bash
# Builds the game, installing what it needs, and starts it with the given options.
set -euo pipefail
root=$(dirname "${BASH_SOURCE[0]}")

"$root/scripts/build.sh" release spanner-street >&2
exec "$root/build/release/spanner-street" "$@"
