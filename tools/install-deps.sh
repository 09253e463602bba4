#!/usr/bin/env bash
# Installs what building, running and testing Tabok Janggi needs on Debian 12:
# the Debian packages, then the engine from the npm registry into ./engine.
# Packages named as arguments are installed too.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools linguist-qt6 libqt6sql6-sqlite libqt6opengl6-dev libgl-dev qt6-translations-l10n
  portaudio19-dev libmpg123-dev
  xvfb xauth fonts-noto-cjk fonts-dejavu-core
  "$@"
)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The engine: the pinned WebAssembly build of Fairy-Stockfish.
if [ ! -f engine/node_modules/fairy-stockfish-nnue.wasm/uci.js ]; then
  (cd engine && npm ci --no-audit --no-fund)
fi
