#!/usr/bin/env bash
# The generated bash completion as bash runs it, and the generated manual page as groff reads it.
# Usage: completion-test.sh COMPLETION MANUAL_PAGE
set -uo pipefail
source "$1"
failed=0

# completes "EXPECTED" WORD...: the last word is the one being completed.
completes() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _orvocal
  local got="${COMPREPLY[*]}"
  if [ "$got" != "$expected" ]; then
    echo "FAILED: completing '$*' gave '$got', expected '$expected'"
    failed=1
  fi
}
completes "render" orvocal ren
completes "--version" orvocal --ver
completes "--font --font-height --font-weight" orvocal render --fo
completes "week-start=" orvocal render --set week-s
completes "holidays= holiday-colour= holiday-calendar=" orvocal edit --set holi
completes "--plugin" orvocal info --p
completes "--size --save --set --scale" orvocal render --s
completes "" orvocal render --today ""
completes "" orvocal render --months ""
completes "" orvocal nonsense --
cd "$(mktemp -d)" && touch picture.png && trap 'rm -rf "$PWD"' EXIT
completes "picture.png" orvocal render -o pic

# groff's warnings about the page's roff, none expected.
warnings=$(groff -man -Tutf8 -ww -z "$2" 2>&1)
if [ -n "$warnings" ]; then
  echo "FAILED: groff warns about the manual page:"
  echo "$warnings"
  failed=1
fi
exit $failed
