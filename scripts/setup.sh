#!/usr/bin/env bash
# Installs the Debian packages Drommeldash builds and tests with (the game builds with GCC; clang 14
# and its sanitizer runtimes build the sanitizer preset and the fuzz targets; clang-format 14 is the
# pinned formatter; Xvfb, a window manager (openbox) and the X tools (xdotool, xwd, xlogo) drive the
# window tests; lintian, desktop-file-utils, appstream and man-db check the package, its desktop entry,
# its metainfo and its man page; fonts-dejavu-core is the font the package uses in place of a copy).
# Safe to run again:
# packages already present are left alone, and apt is only called when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev
  libsqlite3-dev
  libstb-dev
  libcurl4-openssl-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xauth openbox x11-apps
  clang-14 libclang-rt-14-dev clang-format-14
  lintian desktop-file-utils appstream man-db fonts-dejavu-core
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
