#!/usr/bin/env bash
# Checks an installed copy of the program, as the user who runs this script:
#
# - started offscreen, it runs and exits cleanly at SIGTERM, writing its
#   settings into the user's configuration folder and nothing beside itself;
# - started again, it keeps the settings of the first start and a value
#   changed in between;
# - on an X server (Xvfb) it shows its window, titled in English as its
#   settings ask, so the language file came from the installed data folder.
#
#   check-installed.sh PROGRAM
#
# Needs a user without settings of the program yet, and xvfb-run, xauth and
# xwininfo for the last check.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
bindir=$(dirname "$program")
settings=${XDG_CONFIG_HOME:-$HOME/.config}/brimsota/бримсота.ini
if [ -e "$settings" ]; then
    echo "check-installed: $settings exists already; run as a user without settings" >&2
    exit 2
fi
# No language or style files in the working directory.
cd "$(mktemp -d)"

fail() {
    echo "check-installed: $*" >&2
    exit 1
}

"$here/start-stop.sh" "$program" --settings "$settings"
[ ! -e "$bindir/бримсота.ini" ] || fail "it wrote $bindir/бримсота.ini"

# A second start reads what the first wrote, with two values changed by hand.
sed -i 's/^Length=.*/Length=777/; s/^Locale=.*/Locale=1033/' "$settings"
"$here/start-stop.sh" "$program" --settings "$settings"
grep -qx 'Length=777' "$settings" || fail "the second start lost Length=777"
grep -qx 'Locale=1033' "$settings" || fail "the second start lost Locale=1033"
[ ! -e "$bindir/бримсота.ini" ] || fail "it wrote $bindir/бримсота.ini"

# Under X the window is there, with the English caption.
xvfb-run -a -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb \
    "$here/start-stop.sh" "$program" --seconds 4 --settings "$settings" \
    --probe "xwininfo -root -tree | grep -F 'Brimsota v.'"
echo "check-installed: $program keeps its settings in $settings and shows its window"
