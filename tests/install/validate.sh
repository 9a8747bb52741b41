#!/usr/bin/env bash
# validate.sh desktop|metainfo FILE: checks a desktop file with its validator.
# Exits 77 (the test is skipped) when the validator is not installed.
set -euo pipefail
kind=$1
file=$2
case $kind in
  desktop)
    command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is not installed"; exit 77; }
    # It prints its findings and fails only on errors; hints and warnings fail here too.
    out=$(desktop-file-validate "$file" 2>&1) || { echo "$out"; exit 1; }
    [ -z "$out" ] || { echo "$out"; exit 1; }
    ;;
  metainfo)
    command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed"; exit 77; }
    # The component id is the desktop file's and the program's name, not a
    # reverse domain name: the program has no domain to name itself after.
    appstreamcli validate --no-net --pedantic --override=cid-desktopapp-is-not-rdns=info "$file"
    ;;
  *)
    echo "usage: validate.sh desktop|metainfo FILE" >&2
    exit 2
    ;;
esac
