#!/usr/bin/env bash
# check_format_check.sh SOURCE_DIR: tools/check-format fails, with a message,
# wherever it cannot list the sources, and fails on a badly formatted one.
set -uo pipefail
tool=$1/tools/check-format
fail() { echo "FAIL: $*"; exit 1; }
command -v git >/dev/null && command -v clang-format >/dev/null ||
  { echo "git or clang-format is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GIT_CEILING_DIRECTORIES=$work

# expect STATUS MESSAGE DIR [env...]: runs the check and compares.
expect() {
  local status=$1 message=$2 dir=$3
  shift 3
  out=$(env "$@" "$tool" "$dir" 2>&1)
  local got=$?
  [ "$got" = "$status" ] || fail "in $dir ($*): status $got, not $status: $out"
  grep -qF -- "$message" <<<"$out" || fail "in $dir ($*): no '$message' in: $out"
}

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
