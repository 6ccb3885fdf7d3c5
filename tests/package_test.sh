#!/usr/bin/env bash
# The Debian package of this build: it holds the program folder, the launcher, the desktop entry
# and the icons; it installs into a scratch root, the game starts there from its launcher with a
# program folder it cannot write and keeps its files in the player's data folder, and it
# removes again without leaving a file behind.
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/tumbra_*.deb)

dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"
for f in ./usr/lib/tumbra/tumbra ./usr/lib/tumbra/Tumbra.hlp ./usr/lib/tumbra/LandMap.bmp \
         ./usr/lib/tumbra/Sfx/fanfare2.wav ./usr/lib/tumbra/Maps/ ./usr/bin/tumbra \
         ./usr/share/applications/tumbra.desktop; do
  grep -qx -- "$f" "$work/contents" || fail "the package lacks $f"
done
for size in 16 24 32 48 64 128 256; do
  grep -qx -- "./usr/share/icons/hicolor/${size}x${size}/apps/tumbra.png" "$work/contents" ||
    fail "the package lacks the ${size} pixel icon"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no dependency on Qt found"

# A scratch root with a dpkg database of its own.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root() {
  dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless \
       --log=/dev/null "$@" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg $*"; }
}
dpkg_root -i "$deb"

[ "$(readlink "$root/usr/bin/tumbra")" = "../lib/tumbra/tumbra" ] || fail "the launcher does not lead to the game"
grep -qx "Exec=/usr/bin/tumbra" "$root/usr/share/applications/tumbra.desktop" || fail "the entry does not start the launcher"
grep -qx "Icon=tumbra" "$root/usr/share/applications/tumbra.desktop" || fail "the entry names no icon"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$root/usr/share/applications/tumbra.desktop" || fail "the desktop entry is not valid"
fi

# The game starts from its launcher as a player who cannot write the program folder: root is
# no such player, so it plays as nobody; anyone else finds the folder made read-only.
home="$work/home"
mkdir -p "$home"
(cd "$root/usr/lib/tumbra" && find . | sort) > "$work/program.before"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$home"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$root/usr/lib/tumbra"
fi
set +e
(cd "$work" && env HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen \
   timeout 8 "${as_player[@]}" "$root/usr/bin/tumbra" > "$work/game.log" 2>&1)
rc=$?
set -e
[ $rc -eq 124 ] || { cat "$work/game.log"; fail "the game ended by itself with $rc"; }
[ -f "$home/.local/share/tumbra/Tumbra.ini" ] || fail "no settings file in the player's folder"
[ -d "$home/.local/share/tumbra/Maps" ] || fail "no Maps folder in the player's folder"
chmod -R u+w "$root/usr/lib/tumbra"
(cd "$root/usr/lib/tumbra" && find . | sort) > "$work/program.after"
cmp -s "$work/program.before" "$work/program.after" || fail "the game wrote into its program folder"

dpkg_root -r tumbra
left=$(cd "$root" && find . -path ./var -prune -o \( -type f -o -type l \) -print)
[ -z "$left" ] || fail "removing left: $left"
echo "package installs, starts and removes cleanly"
