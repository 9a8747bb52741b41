#!/usr/bin/env bash
# check_layers_check.sh SOURCE_DIR: tools/check-layers fails, with a message,
# wherever it cannot search the sources, and fails naming the include when a
# file below the windows includes a shell/ header.
set -uo pipefail
tool=$1/tools/check-layers
command -v git >/dev/null || { echo "git is not installed"; exit 77; }
source "$(dirname "$0")/toolcheck.sh"

mkdir "$work/plain"
expect 1 "cannot search the sources" "$work/plain"
mkdir "$work/nogit"
ln -s "$(command -v bash)" "$work/nogit/bash"
expect 1 "git is not installed" "$work/plain" PATH="$work/nogit"

git init -q "$work/repo"
mkdir -p "$work/repo/src/log" "$work/repo/src/shell" "$work/repo/cli"
printf '#include "log/openlog.h"\n' >"$work/repo/cli/commands.cpp"
printf '#include "shell/settings.h"\n' >"$work/repo/src/shell/app.h"
git -C "$work/repo" add cli/commands.cpp src/shell/app.h
expect 0 "no file under" "$work/repo"
for layer in src/platform src/text src/timing src/log src/widgets cli; do
  mkdir -p "$work/repo/$layer"
  printf '#pragma once\n\n#include "shell/state.h"\n' >"$work/repo/$layer/low.h"
  git -C "$work/repo" add "$layer/low.h"
  expect 1 "$layer/low.h:3:#include \"shell/state.h\"" "$work/repo"
  git -C "$work/repo" rm -q -f "$layer/low.h"
done
mkdir -p "$work/repo/src/log"
printf '#  include <shell/settings.h>\n' >"$work/repo/src/log/low.cpp"
git -C "$work/repo" add src/log/low.cpp
expect 1 "src/log/low.cpp:1:#  include <shell/settings.h>" "$work/repo"
echo "tools/check-layers fails without git, outside a checkout and on each layer's include of a shell/ header"
