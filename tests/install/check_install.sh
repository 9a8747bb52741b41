#!/usr/bin/env bash
# check_install.sh BUILD_DIR PREFIX: installs the build into PREFIX and checks
# that the programs, the manual page, the desktop entry, metadata and icons are where a desktop
# looks for them.
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
share=$prefix/share
desktop=$share/applications/tickwell.desktop
[ -x "$prefix/bin/tickwell" ] || fail "no program at $prefix/bin/tickwell"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$share/metainfo/tickwell.metainfo.xml" ] || fail "no AppStream metadata"
[ -x "$prefix/bin/tickwell-log" ] || fail "no command-line tool at $prefix/bin/tickwell-log"
[ -f "$share/man/man1/tickwell-log.1" ] || fail "no manual page for tickwell-log"

# The desktop entry starts the installed program and names the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=${exec_line%% *}
[ -x "$prefix/bin/$program" ] || fail "Exec names $program, which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$share/metainfo/tickwell.metainfo.xml")
[ "$launchable" = "tickwell.desktop" ] || fail "the metadata launches '$launchable'"

svg=$share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no scalable icon $svg"
grep -q '<svg' "$svg" || fail "$svg is not an SVG picture"
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # The PNG header holds width and height as big-endian 32-bit numbers at bytes 16-23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done
echo "installed into $prefix: programs, manual page, desktop entry, metadata, icons"
