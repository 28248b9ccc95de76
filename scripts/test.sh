#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the Host's unit tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the UI's unit and integration tests against the sanitised Host, then the
# end-to-end tests of that Host in its real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== UI: install and build"
(cd ui && npm ci --no-audit --no-fund && npm run build)

echo "== Host: build with sanitizers"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLORVANE_SANITIZE=ON -DLORVANE_BENCH=OFF
cmake --build build/test

echo "== Host: unit tests"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

echo "== UI: unit and integration tests"
(cd ui && LORVANE_BINARY="$PWD/../build/test/lorvane" npm test)

echo "== End-to-end: the real window under Xvfb"
(cd e2e && npm ci --no-audit --no-fund && LORVANE_BINARY="$PWD/../build/test/lorvane" npm test)
