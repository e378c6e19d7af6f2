#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install` and checks
# the installed program there (check-installed.sh), as a user with an empty
# home folder. For root the bin folder is writable: the installed program must
# keep its settings in the home folder all the same.
#
#   test-install-tree.sh BUILD_DIR
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; exit 1; }
for path in bin/brimsota share/brimsota/Бримсота.en.lng share/brimsota/Styles \
    share/applications/org.brimsota.brimsota.desktop \
    share/metainfo/org.brimsota.brimsota.metainfo.xml \
    share/icons/hicolor/256x256/apps/org.brimsota.brimsota.png; do
    [ -e "$work/prefix/$path" ] || { echo "test-install-tree: $path not installed" >&2; exit 1; }
done
# The chart module, where the program looks for it from its bin folder.
modules=$(cd "$work/prefix/bin" && echo ../lib*/brimsota/libbrimsota_charts.so)
[ -e "$work/prefix/bin/$modules" ] ||
    { echo "test-install-tree: the chart module is not installed" >&2; exit 1; }

mkdir "$work/home"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" \
    "$here/check-installed.sh" "$work/prefix/bin/brimsota"
