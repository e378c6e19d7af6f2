#!/usr/bin/env bash
# Installs the Debian package as a user does (apt-get install ./brimsota_*.deb)
# and checks the installed program (check-installed.sh) as an ordinary user
# and as root: it starts offscreen and on an X server, exits cleanly when
# asked to stop, and keeps its settings in the user's configuration folder.
#
#   test-deb.sh DEB          as root: in a fresh minimal Debian 12 root made
#                            with debootstrap (cached in /var/tmp/debian12-pristine);
#                            otherwise as --here, with sudo
#   test-deb.sh --here DEB   on this machine; the package stays installed
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
mode=fresh
if [ "${1:-}" = --here ]; then
    mode=here
    shift
fi
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: test-deb.sh [--here] brimsota_VERSION_ARCH.deb" >&2; exit 2; }
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
sudo=
if [ "$(id -u)" != 0 ]; then
    sudo=sudo
    mode=here
fi
export DEBIAN_FRONTEND=noninteractive

if [ $mode = fresh ]; then
    cache=/var/tmp/debian12-pristine
    if [ ! -x "$cache/bin/bash" ]; then
        echo "test-deb: making a minimal Debian 12 root (once) ..."
        rm -rf "$cache.tmp"
        debootstrap --variant=minbase bookworm "$cache.tmp" http://deb.debian.org/debian >/dev/null
        mv "$cache.tmp" "$cache"
    fi
    root=$(mktemp -d /var/tmp/brimsota-deb.XXXXXX)
    cleanup() {
        for m in dev/pts dev proc; do
            if mountpoint -q "$root/$m"; then umount -l "$root/$m" || true; fi
        done
        rm -rf --one-file-system "$root"
    }
    trap cleanup EXIT
    cp -a "$cache/." "$root/"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir "$root/root/check"
    cp "$deb" "$here"/*.sh "$root/root/check/"
    mount -t proc proc "$root/proc"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    echo "test-deb: installing $(basename "$deb") into a fresh Debian 12 root ..."
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash /root/check/test-deb.sh --here "/root/check/$(basename "$deb")"
    exit 0
fi

# On this machine (or inside the fresh root).
before=$(dpkg-query -W -f='${binary:Package}\n' | wc -l)
$sudo apt-get update -qq
$sudo apt-get install -y -qq "$deb" >/dev/null
after=$(dpkg-query -W -f='${binary:Package}\n' | wc -l)
echo "test-deb: installed $(dpkg-query -W -f='${Package} ${Version}' brimsota)" \
    "with $((after - before - 1)) packages it depends on"
[ -x /usr/bin/brimsota ] || { echo "test-deb: /usr/bin/brimsota missing" >&2; exit 1; }

# The X server and its tools for the window check, after the package: they
# must not be what makes the program start.
missing=
for p in xvfb xauth x11-utils; do
    dpkg-query -W -f='${Status}' $p 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -z "$missing" ] || $sudo apt-get install -y -qq $missing >/dev/null

# Copies of the checks that any user can run.
checks=$(mktemp -d)
trap 'rm -rf "$checks"' EXIT
cp "$here/start-stop.sh" "$here/check-installed.sh" "$checks/"
chmod -R a+rX "$checks"

if [ -z "$sudo" ]; then
    # An ordinary user, and root, for whom /usr/bin is writable.
    home=$(mktemp -d)
    chown nobody: "$home"
    echo "test-deb: as nobody ..."
    runuser -u nobody -- env -u XDG_CONFIG_HOME HOME="$home" "$checks/check-installed.sh" /usr/bin/brimsota
    echo "test-deb: as root ..."
    env -u XDG_CONFIG_HOME HOME="$(mktemp -d)" "$checks/check-installed.sh" /usr/bin/brimsota
else
    echo "test-deb: as $(id -un) ..."
    env -u XDG_CONFIG_HOME HOME="$(mktemp -d)" "$checks/check-installed.sh" /usr/bin/brimsota
fi
[ ! -e /usr/bin/бримсота.ini ] || { echo "test-deb: /usr/bin/бримсота.ini was written" >&2; exit 1; }
echo "test-deb: the installed program passed"
