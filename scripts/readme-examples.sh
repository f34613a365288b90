#!/usr/bin/env bash
# Runs every example of the README in order, as written, in a fresh folder: the checkout's
# tracked files, with its build folder linked in. The setup, build and test commands and the
# Wine ones are left out (they build or wait for a person). Fails at the first example that
# fails, and when an example leaves a file that .gitignore does not keep out of the repository.
# Usage: scripts/readme-examples.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
(cd "$repo" && git ls-files -z | xargs -0 cp --parents -t "$fresh")
ln -s "$repo/build" "$fresh/build"
cd "$fresh"
awk '/^```sh/ { take = 1; next } /^```/ { take = 0 } take' README.md |
  grep -v -e 'setup\.sh' -e 'cmake ' -e 'test-all' -e 'wine-run' >"$fresh.examples"
echo "=== $(grep -c . "$fresh.examples") lines of examples"
bash -euo pipefail -x "$fresh.examples"
rm -f "$fresh.examples"
status=0
for name in $(find . -maxdepth 1 -newer README.md -type f -printf '%P\n' | sort); do
  if git -C "$repo" check-ignore -q "$name"; then
    echo "left $name (ignored)"
  else
    echo "left $name, which .gitignore does not keep out"
    status=1
  fi
done
exit $status
