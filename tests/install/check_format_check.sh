#!/usr/bin/env bash
# check_format_check.sh SOURCE_DIR: tools/check-format fails, with a message,
# wherever it cannot list the sources, and fails on a badly formatted one.
set -uo pipefail
tool=$1/tools/check-format
command -v git >/dev/null && command -v clang-format >/dev/null ||
  { echo "git or clang-format is not installed"; exit 77; }
source "$(dirname "$0")/toolcheck.sh"

mkdir "$work/plain"
expect 1 "cannot list the sources" "$work/plain"
mkdir "$work/nogit"
ln -s "$(command -v bash)" "$work/nogit/bash"
expect 1 "git is not installed" "$work/plain" PATH="$work/nogit"

git init -q "$work/repo"
cp "$1/.clang-format" "$work/repo/"
expect 1 "git lists no sources" "$work/repo"
mkdir -p "$work/repo/src"
printf 'int main() { return 0; }\n' >"$work/repo/src/main.cpp"
git -C "$work/repo" add src/main.cpp
expect 0 "1 files formatted" "$work/repo"
printf 'int  main( ) {return 0;}\n' >"$work/repo/src/main.cpp"
expect 1 "main.cpp" "$work/repo"
echo "tools/check-format fails without git, outside a checkout, with no sources and on a badly formatted one"
