#!/usr/bin/env bash
# Installs every Debian package that building, playing, testing and benchmarking the game
# needs (bench/startup times with /usr/bin/time and draws on an Xvfb screen).
# Safe to run again: it installs only what is missing, and updates the package lists
# at most once per run. Works as root, or through sudo for another user.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache clang-format git python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libopenal-dev zlib1g-dev libpng-dev
  fonts-dejavu-core fonts-noto-color-emoji xdg-utils
  clang libclang-rt-14-dev
  time xvfb
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
