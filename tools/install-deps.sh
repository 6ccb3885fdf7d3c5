#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing.
set -e

# Further packages a target needs may be named on the command line.
PACKAGES="$* build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libgtest-dev libgmock-dev \
libbenchmark-dev zlib1g-dev fonts-dejavu-core file desktop-file-utils"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
