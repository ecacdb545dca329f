#!/usr/bin/env bash
# An installation into a prefix of its own, as `make install PREFIX=...` makes it: the programs,
# the desktop entry and its icon (desktop builds), the demo data, and the demo configuration
# registered from the installation alone.
# Usage: install_test.sh BUILD_DIR REPOSITORY gui|no-gui
set -uo pipefail

build=$1
repo=$2
gui=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

source "$repo/tests/check_command.sh"

prefix=$work/prefix
check "install into the prefix" 0 '*' cmake --install "$build" --prefix "$prefix"

# exists NAME FILE...: each file is there.
exists() {
  local name=$1
  shift
  for file in "$@"; do
    if [ ! -e "$prefix/$file" ]; then
      printf 'FAILED %s\n  missing: %s\n' "$name" "$prefix/$file"
      failures=$((failures + 1))
    fi
  done
}

exists "programs" bin/ramulex bin/ramulex-register-demo
exists "demo data" share/ramulex/demo/catalogue/Catalog.csv share/ramulex/demo/RXFurniture.ini \
  share/ramulex/demo/positions/okno-arochnoe.json
if [ "$gui" = gui ]; then
  exists "desktop" bin/ramulex-gui share/applications/ramulex.desktop \
    share/icons/hicolor/scalable/apps/ramulex.svg share/icons/hicolor/256x256/apps/ramulex.png
  check "the entry starts the desktop with its icon" 0 'Exec=ramulex-gui
Icon=ramulex' grep -E '^(Exec|Icon)=' "$prefix/share/applications/ramulex.desktop"
  check "the icon is a PNG" 0 '*PNG*' head -c 8 "$prefix/share/icons/hicolor/256x256/apps/ramulex.png"
fi

# The demo configuration from the installation, in per-user folders of the test's own.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
check "register the demo" 0 "*Registered the configuration Demo in $work/data/ramulex/demo" \
  "$prefix/bin/ramulex-register-demo"
check "its catalogue folder" 0 "*CatalogDir*$work/data/ramulex/demo/catalogue*" \
  "$prefix/bin/ramulex" config show Demo
check "its settings file in Windows-1251" 0 '*Демо*' \
  iconv -f CP1251 -t UTF-8 "$work/data/ramulex/demo/catalogue/RXFurniture.ini"
check "a calculation over the installed demo catalogue" 0 '*Цена позиции*' \
  "$prefix/bin/ramulex" calc --format table --catalogue "$prefix/share/ramulex/demo/catalogue" \
  "$prefix/share/ramulex/demo/positions/okno-arochnoe.json"

exit $((failures > 0))
