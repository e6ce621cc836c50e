#!/usr/bin/env bash
# Installs what building, playing and testing the game need on Debian 12.
# Idempotent: quiet and quick when everything is already there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libpixman-1-dev libpng-dev zlib1g-dev libjpeg-dev libvorbis-dev
  libfreetype-dev libfontconfig-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic
)

# One query for every package; a package dpkg does not know is missing.
installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | \
  awk '$NF == "installed" && $(NF-1) == "ok" { sub(/:.*/, "", $1); print $1 }' || true)"
missing=()
for p in "${packages[@]}"; do
  if ! grep -qxF "$p" <<<"$installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing packages (a few minutes): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
