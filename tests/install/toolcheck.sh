# Sourced by the tests of the source checks in tools/: a scratch folder that
# git does not search above, and expect, which runs $tool and compares.
fail() { echo "FAIL: $*"; exit 1; }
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
