#!/usr/bin/env bash
# Installs what building, playing and testing the game need on Debian 12.
# Idempotent: quiet and quick when everything is already there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libpixman-1-dev libpng-dev libjpeg-dev libvorbis-dev
  libfreetype-dev libfontconfig-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
