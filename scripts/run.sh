#!/usr/bin/env bash
# Installs what is missing, builds the UI and the Host, installs a desktop
# entry for the current user and starts Lorvane.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"

bash scripts/install-deps.sh

echo "== UI: install and build"
(cd ui && npm ci --no-audit --no-fund && npm run build)

echo "== Host: build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLORVANE_TESTS=OFF -DLORVANE_BENCH=OFF
cmake --build build/release --target lorvane

echo "== Desktop entry for $(id -un)"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data_home/applications" "$data_home/icons/hicolor/scalable/apps"
install -m 644 packaging/com.lorvane.app.svg "$data_home/icons/hicolor/scalable/apps/com.lorvane.app.svg"
sed "s|@BINARY@|$repo/build/release/lorvane|" packaging/com.lorvane.app.desktop \
  > "$data_home/applications/com.lorvane.app.desktop"
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data_home/applications" || true

echo "== Starting Lorvane"
exec "$repo/build/release/lorvane" "$@"
