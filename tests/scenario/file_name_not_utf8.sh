#!/bin/sh
# The runner given a story under a name that is not UTF-8 (Latin-2 "dzień"): it reads the file
# and names it in its report by the very bytes it was given.
#   file_name_not_utf8.sh STORY RUNNER [ARGUMENT...]
set -eu
story=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
name="$dir/$(printf 'dzie\361.txt')"
cp "$story" "$name"
out=$("$@" "$name")
expected=$(printf 'PASS %s\n1 passed, 0 failed' "$name")
if [ "$out" != "$expected" ]; then
  echo "the runner answered on a file whose name is not UTF-8:"
  printf '%s\n' "$out" | od -c | head -8
  exit 1
fi
echo "read and named by its bytes: $name"
