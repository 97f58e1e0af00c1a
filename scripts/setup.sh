#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when missing.
set -euo pipefail

packages=(
  g++ clang libclang-rt-dev cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # The web build: the compiler and its JavaScript optimiser's parser, the
  # tools that unpack Debian's source packages of SDL2, the icons'
  # rasteriser, brotli for the precompressed files, and the browser of the
  # browser test.
  emscripten node-acorn dpkg-dev librsvg2-bin brotli chromium
)
# The browser test's client comes from npm; Node.js comes with emscripten,
# npm with it unless Node.js came from elsewhere with its own.
if ! command -v npm >/dev/null; then packages+=(npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1 || ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
