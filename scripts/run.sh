#!/usr/bin/env bash
# Builds the client and the peer server, starts the peer on a loopback port and runs the
# client against it. Without a display the client runs headless and writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${PHZ_RUN_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPHZ_BUILD_TESTS=OFF -DPHZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

peer_pid=""
if [ -x "$BUILD/tools/peer/phz-peer" ]; then
  "$BUILD/tools/peer/phz-peer" --address 127.0.0.1 --port "${PHZ_PEER_PORT:-50051}" \
    --http-port "${PHZ_PEER_HTTP_PORT:-8080}" --scenario res/peer/demo.json res/peer/update.json res/peer/club.json &
  peer_pid=$!
  trap '[ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null || true' EXIT
fi

args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  mkdir -p screenshots
  args=(--headless --frames 600 --screenshot screenshots/phz.png "${args[@]}")
  echo "No display: running headless, screenshots go to screenshots/"
fi
"$BUILD/src/phz" "${args[@]}"
