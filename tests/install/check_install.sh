#!/usr/bin/env bash
# check_install.sh BUILD_DIR PREFIX APP_ID: installs the build into PREFIX and
# checks that the programs, the manual pages, the copyright file and changelog,
# the desktop entry, metadata and icons are where a desktop and man look for
# them, the desktop files named by the program's id APP_ID, and the windows'
# translations and the help pages where the program looks for them.
set -euo pipefail
build=$1
prefix=$2
id=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -x "$prefix/bin/tickwell" ] || fail "no program at $prefix/bin/tickwell"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no AppStream metadata at $metainfo"
[ -x "$prefix/bin/tickwell-log" ] || fail "no command-line tool at $prefix/bin/tickwell-log"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
for page in tickwell tickwell-log; do
  # Compressed, as Debian wants manual pages, and of the project's version.
  man=$share/man/man1/$page.1.gz
  [ -f "$man" ] || fail "no manual page for $page"
  head=$(gzip -dc "$man" | head -1) || fail "$man is not compressed"
  [[ "$head" == *"\"Tickwell $version\""* ]] || fail "the manual page of $page is not of version $version: $head"
done
[ -f "$share/doc/tickwell/copyright" ] || fail "no copyright file"
sh -n "$share/doc/tickwell/examples/90-tickwell" || fail "no NetworkManager dispatcher script among the examples"
gzip -dc "$share/doc/tickwell/changelog.gz" | head -1 | grep -q "^tickwell ($version) " ||
  fail "the changelog's first entry is not for version $version"

# A compiled translation for each .ts file of the sources, where the program
# looks: share/tickwell/translations beside its bin/.
source=$(sed -n 's/^Tickwell_SOURCE_DIR:STATIC=//p' "$build/CMakeCache.txt")
languages=0
for ts in "$source"/resources/translations/tickwell_*.ts; do
  name=$(basename "$ts" .ts)
  qm=$share/tickwell/translations/$name.qm
  [ -f "$qm" ] || fail "no translation at $qm"
  # A Qt translation begins with these 16 bytes.
  [ "$(od -An -tx1 -N16 "$qm" | tr -d ' \n')" = 3cb86418caef9c95cd211cbf60a1bddd ] || fail "$qm is not a Qt translation"
  languages=$((languages + 1))
done
[ "$languages" -gt 0 ] || fail "no .ts file in $source/resources/translations"
# The help pages beside them, compiled into one resource file ("qres").
help=$share/tickwell/help.rcc
[ -f "$help" ] || fail "no help pages at $help"
[ "$(head -c 4 "$help")" = qres ] || fail "$help is not a compiled resource file"
# The desktop entry and the metadata speak the same languages.
for language in $(grep -v '^#' "$source/resources/desktop/po/LINGUAS"); do
  grep -q "^Comment\[$language\]=" "$desktop" || fail "the desktop entry has no Comment in $language"
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" ||
    fail "the AppStream metadata has no summary in $language"
done

# The desktop entry starts the installed program and names the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=${exec_line%% *}
[ -x "$prefix/bin/$program" ] || fail "Exec names $program, which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
# The metadata is the component of that id, launched by that entry.
component=$(sed -n 's:^  <id>\(.*\)</id>$:\1:p' "$metainfo")
[ "$component" = "$id" ] || fail "the metadata's id is '$component', not $id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "$launchable" = "$id.desktop" ] || fail "the metadata launches '$launchable'"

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
echo "installed into $prefix: programs, manual pages, copyright, changelog, desktop entry, metadata, icons, $languages translations, help pages"
