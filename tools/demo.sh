#!/usr/bin/env bash
# The trading and market-data demos: installs what is missing (Debian 12), builds the three
# libraries (so that `cmake --install build` works afterwards), the test front and the demos, starts the test front on loopback and runs
# examples/trader_demo against it (trading and query connection on the same front), then
# examples/md_demo (market data of the front's market topic). Ends with the demos' status.
# Jobs: CMAKE_BUILD_PARALLEL_LEVEL when set, else every core.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target ZENQtraderapiVQ ZENQmduserapiVQ morixmduserapiVQ \
  trader_demo md_demo zenq_testfront

work=$(mktemp -d)
front_pid=""
cleanup() {
  if [ -n "$front_pid" ]; then kill "$front_pid" 2>/dev/null || true; wait "$front_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

market_topic=100
./build/zenq_testfront 0 0 "$market_topic" >"$work/front.log" 2>&1 &
front_pid=$!
front=""
for _ in $(seq 100); do
  front=$(grep -o 'tcp://127\.0\.0\.1:[0-9]*' "$work/front.log" | head -n 1 || true)
  [ -n "$front" ] && break
  sleep 0.1
done
if [ -z "$front" ]; then
  echo "the test front did not start:" >&2
  cat "$work/front.log" >&2
  exit 1
fi
echo "test front on $front"
mkdir -p "$work/flow"
./build/examples/trader_demo "$front" "$front" "$work/flow/"
mkdir -p "$work/mdflow"
./build/examples/md_demo "$front" "$market_topic" "$work/mdflow/"
