#!/usr/bin/env bash
# Builds the client, the peer server and the journey driver, starts the peer on loopback ports
# and runs the client against it. With a display the client opens its window for a person to
# play, in the edition with private rooms beside the gold lobby; without one the journey driver
# plays the client's whole road headless and writes screenshots of the way into screenshots/.
#
#   bash scripts/run.sh [--second-player] [client options]
#
# The peer listens on 50051 (stream) and 8080 (HTTP) when they are free, else on free loopback
# ports it picks; the client is pointed at whichever it got (--server). --second-player starts a
# second client beside the first that logs in as another player: in a window of its own, where
# it joins the first one's room by the number that room shows; headless, the two journey drivers
# play it through, the first making a room for two and the second joining it by its number, with
# the second's pictures in second_player/ under the first's. PHZ_RUN_BUILD_DIR names the build
# folder; PHZ_RUN_NO_BUILD=1 uses what is built there as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."

second=false
client_args=()
pictures=screenshots
after_pictures=false
for arg in "$@"; do
  if $after_pictures; then pictures=$arg; after_pictures=false; fi
  if [ "$arg" = "--pictures" ]; then after_pictures=true; fi
  if [ "$arg" = "--second-player" ]; then second=true; else client_args+=("$arg"); fi
done

BUILD=${PHZ_RUN_BUILD_DIR:-build/release}
if [ "${PHZ_RUN_NO_BUILD:-}" != 1 ]; then
  bash scripts/install-deps.sh
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPHZ_BUILD_TESTS=OFF -DPHZ_BUILD_BENCH=OFF >/dev/null
  cmake --build "$BUILD" -j "$(nproc)"
fi

headless=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=true; fi

# A port something already listens on is left alone: 0 lets the peer pick a free one.
port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
free_or_any() { if port_taken "$1"; then echo 0; else echo "$1"; fi; }
stream_port=$(free_or_any "${PHZ_PEER_PORT:-50051}")
http_port=$(free_or_any "${PHZ_PEER_HTTP_PORT:-8080}")

peer_args=(--address 127.0.0.1
  --scenario res/peer/demo.json res/peer/items.json res/peer/update.json res/peer/club.json res/peer/rooms.json
  res/peer/match.json res/peer/mall.json res/peer/club_records.json)
# Headless, the robots take their seats and answer at once, so the driven run takes seconds.
# Two players leave the seats to each other.
if $headless; then peer_args+=(--robot-delay-ms 0 --robot-think-ms 0); fi
if $second; then peer_args+=(--robot-delay-ms -1); fi
peer_log=$(mktemp)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -f "$peer_log"' EXIT
# Starts the peer on the ports given; it names them once it listens:
# "phz-peer: stream on 127.0.0.1:P, http on Q". False when it ended before that.
start_peer() {
  "$BUILD/tools/peer/phz-peer" --port "$1" --http-port "$2" "${peer_args[@]}" >"$peer_log" &
  peer_pid=$!
  pids=("$peer_pid")
  for _ in $(seq 100); do
    if grep -q "^phz-peer: stream on" "$peer_log"; then return 0; fi
    kill -0 "$peer_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# A port taken by a socket that does not accept connections shows only when the peer tries it.
if ! start_peer "$stream_port" "$http_port" && ! start_peer 0 0; then
  echo "The peer server did not start" >&2
  exit 1
fi
http_port=$(sed -n 's/^phz-peer: stream on .*, http on \([0-9]*\)$/\1/p' "$peer_log")
echo "The peer server listens: $(head -n 1 "$peer_log" | sed 's/^phz-peer: //')"
server=(--server "http://127.0.0.1:$http_port/")

if $headless && $second; then
  # The first makes a room for two and writes its number where the second reads it; each
  # draws another robot account by its seed.
  room_dir=$(mktemp -d)
  trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$peer_log" "$room_dir"' EXIT
  mkdir -p "$pictures/second_player"
  echo "No display: two journey drivers play one room headless, screenshots go to $pictures/"
  "$BUILD/tools/journey/phz-journey" --seed 2 --join-room "$room_dir/number" --pictures "$pictures/second_player" \
    "${server[@]}" > >(sed 's/^/second player: /') &
  guest=$!
  pids+=("$guest")
  status=0
  "$BUILD/tools/journey/phz-journey" --pictures "$pictures" --seed 1 --host-room "$room_dir/number" "${server[@]}" \
    ${client_args[@]+"${client_args[@]}"} || status=$?
  wait "$guest" || status=$?
  exit "$status"
elif $headless; then
  mkdir -p "$pictures"
  echo "No display: the journey driver plays the run headless, screenshots go to $pictures/"
  "$BUILD/tools/journey/phz-journey" --pictures screenshots "${server[@]}" ${client_args[@]+"${client_args[@]}"}
elif $second; then
  # Each client keeps its own saved login and draws its account by a seed of its own, so the two
  # log in as two players.
  first_dir=$(mktemp -d) second_dir=$(mktemp -d)
  trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$peer_log" "$first_dir" "$second_dir"' EXIT
  "$BUILD/tools/journey/phz-journey" --window --seed 2 --writable-dir "$second_dir" "${server[@]}" &
  pids+=("$!")
  "$BUILD/tools/journey/phz-journey" --window --seed 1 --writable-dir "$first_dir" "${server[@]}" \
    ${client_args[@]+"${client_args[@]}"}
else
  # The client in its window, in the edition with private rooms beside the gold lobby.
  "$BUILD/tools/journey/phz-journey" --window "${server[@]}" ${client_args[@]+"${client_args[@]}"}
fi
