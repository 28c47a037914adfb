#!/usr/bin/env bash
# Builds the client, the peer server and the journey driver, starts the peer on a loopback port
# and runs the client against it. With a display the client opens its window for a person to
# play, in the edition with private rooms beside the gold lobby; without one the journey driver
# plays the client's whole road headless and writes screenshots of the way into screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${PHZ_RUN_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPHZ_BUILD_TESTS=OFF -DPHZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

headless=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=true; fi

http_port=${PHZ_PEER_HTTP_PORT:-8080}
peer_args=(--address 127.0.0.1 --port "${PHZ_PEER_PORT:-50051}" --http-port "$http_port"
  --scenario res/peer/demo.json res/peer/items.json res/peer/update.json res/peer/club.json res/peer/rooms.json)
# Headless, the robots take their seats and answer at once, so the driven run takes seconds.
if $headless; then peer_args+=(--robot-delay-ms 0 --robot-think-ms 0); fi
"$BUILD/tools/peer/phz-peer" "${peer_args[@]}" &
peer_pid=$!
trap 'kill "$peer_pid" 2>/dev/null || true' EXIT
# The client asks the peer for versions at once: it starts once the peer listens.
for _ in $(seq 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$http_port") 2>/dev/null; then break; fi
  kill -0 "$peer_pid" 2>/dev/null || { echo "The peer server did not start" >&2; exit 1; }
  sleep 0.1
done

if $headless; then
  mkdir -p screenshots
  echo "No display: the journey driver plays the run headless, screenshots go to screenshots/"
  "$BUILD/tools/journey/phz-journey" --pictures screenshots "$@"
else
  # The client in its window, in the edition with private rooms beside the gold lobby.
  "$BUILD/tools/journey/phz-journey" --window "$@"
fi
