#!/usr/bin/env bash
# check_package.sh BUILD_DIR: checks the Debian package that tools/package made
# in BUILD_DIR: its fields, that it holds every file an installation needs,
# lintian's verdict, that the program it holds has no test hooks, and that it
# starts from its desktop entry and keeps its files in the desktop's folders.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
# The program's id, which names the desktop files, as the build sets it.
id=$(sed -n 's/^set(TICKWELL_APP_ID \(.*\))$/\1/p' "$here/../../CMakeLists.txt")
[ -n "$id" ] || fail "no TICKWELL_APP_ID in CMakeLists.txt"
desktop=usr/share/applications/$id.desktop
metainfo=usr/share/metainfo/$id.metainfo.xml

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
debs=("$build"/tickwell_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $build: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tickwell ] || fail "the package is called '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package's version is '$(field Version)', the project's $version"
[[ ", $(field Recommends), " == *", xdg-utils, "* ]] || fail "the package does not recommend xdg-utils"
[[ ", $(field Recommends), " == *", qt6-translations-l10n, "* ]] ||
  fail "the package does not recommend Qt's translations, qt6-translations-l10n"
[[ "$(field Depends)" == *libstdc++6* ]] || fail "the package does not depend on the C++ runtime"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in usr/bin/tickwell usr/bin/tickwell-log \
  usr/share/man/man1/tickwell.1.gz usr/share/man/man1/tickwell-log.1.gz \
  usr/share/doc/tickwell/copyright usr/share/doc/tickwell/changelog.gz \
  "$desktop" "$metainfo" \
  usr/share/icons/hicolor/scalable/apps/tickwell.svg usr/share/icons/hicolor/48x48/apps/tickwell.png \
  usr/share/tickwell/translations/tickwell_de.qm usr/share/tickwell/translations/tickwell_nl.qm \
  usr/share/tickwell/translations/tickwell_fr.qm usr/share/tickwell/translations/tickwell_es.qm \
  usr/share/tickwell/help.rcc; do
  grep -qx "\./$path" <<<"$contents" || fail "the package holds no /$path"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root/pkg"
for page in tickwell tickwell-log; do
  head=$(gzip -dc "$root/pkg/usr/share/man/man1/$page.1.gz" | head -1)
  [[ "$head" == *"\"Tickwell $version\""* ]] || fail "the manual page $page(1) is not of version $version: $head"
done
grep -q '^License: GPL-3+$' "$root/pkg/usr/share/doc/tickwell/copyright" || fail "the copyright file names no GPL-3+"
# The hooks through which the tests and tools/bench drive the program are
# not in the program the package installs.
for hook in TICKWELL_SCREENSHOT_WINDOW TICKWELL_SCREENSHOT_FILE TICKWELL_BENCH; do
  if grep -qa "$hook" "$root/pkg/usr/bin/tickwell"; then fail "the packaged tickwell reads $hook"; fi
done

# The desktop files as installed, by their validators.
"$here/validate.sh" desktop "$root/pkg/$desktop" || fail "the desktop entry is not valid"
"$here/validate.sh" metainfo "$root/pkg/$metainfo" >/dev/null ||
  fail "the AppStream metadata is not valid"

echo "== lintian --pedantic"
lintian --pedantic --info --tag-display-limit 0 --fail-on error,warning "$deb" ||
  fail "lintian reports errors or warnings"

# Started as the desktop starts it, with the desktop entry's command, under a
# virtual display. The extracted tree is laid out as an installation, so the
# program keeps its files in the XDG folders; TERM ends it as a logout does.
exec_line=$(sed -n 's/^Exec=//p' "$root/pkg/$desktop")
command=${exec_line%% *}
home=$root/home
mkdir -p "$home" "$root/runtime"
chmod 700 "$root/runtime"
status=0
env -i PATH="$root/pkg/usr/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$root/runtime" LC_ALL=C.UTF-8 TZ=UTC \
  xvfb-run -a timeout --preserve-status -s TERM 5 "$command" >"$root/out.txt" 2>&1 || status=$?
[ "$status" = 0 ] || { cat "$root/out.txt"; fail "'$command' from the desktop entry ended with status $status"; }
[ -f "$home/.config/tickwell/tickwell.ini" ] || fail "no settings in ~/.config/tickwell after a start"
[ -f "$home/.local/share/tickwell/default.log" ] || fail "no first log in ~/.local/share/tickwell after a start"
echo "package $deb: version $version, contents, lintian and a start from its desktop entry checked"
