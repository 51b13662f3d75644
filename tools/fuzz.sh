#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a short bounded time (CI).
# Usage: tools/fuzz.sh <builddir> [seconds per target; default: 180 s shared among the
# targets, at most 30 each, so that with their start-up the whole stage stays within about
# four minutes]
set -euo pipefail
build=${1:?usage: tools/fuzz.sh <builddir> [seconds]}
shopt -s nullglob
targets=()
for target in "$build"/fuzz/fuzz_*; do
  if [ -x "$target" ]; then targets+=("$target"); fi
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz (configure with -DWUX_FUZZ=ON and clang)"
  exit 0
fi
seconds=${2:-$((180 / ${#targets[@]}))}
if [ -z "${2:-}" ] && [ "$seconds" -gt 30 ]; then
  seconds=30
fi
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ "$name" = fuzz_protocol_stack ]; then
    # Seeds (first byte: even = XMP stream, odd = datagrams): a keep-alive, a heartbeat
    # time-out, a plain FTDC package of series 2 number 1 and a compressed one.
    printf '\x00\x00\x02\x00\x00\x05\x00' >"$corpus/keepalive"
    printf '\x00\x00\x06\x00\x00\x07\x04\x00\x00\x00\x03' >"$corpus/heartbeat"
    printf '\x00\x02\x00\x00\x22\x01\x00\x0a\x00\x20\x4c\x00\x00\x00\x02\x00\x00\x12\x34\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$corpus/ftdc"
    printf '\x00\x02\x00\x00\x0f\x01\x03\x0a\xe1\x20\x4c\xe3\x02\xe2\x12\x34\xe3\x01\xef\xe1' >"$corpus/compressed"
    printf '\x01\x0a\x00\x20\x4c\x00\x00\x00\x02\x00\x00\x12\x34\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$corpus/datagram"
  fi
  if [ "$name" = fuzz_ns_response ]; then
    # Seeds: an answer of two fronts and a symbol, and one with no front text.
    printf '\x2f\xff\x00\x00\x00\x00\x00\x24tcp://127.0.0.1:1\r\ntcp://[::1]:2\r\n\x00\x00\x00\x00\x04sym\x00' >"$corpus/answer"
    printf '\x2f\xff\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00' >"$corpus/empty"
  fi
  # Seeds and a dictionary of the target's own, where it has them (fuzz/seeds/<target>/,
  # fuzz/<target>.dict).
  seeds="$source/fuzz/seeds/${name#fuzz_}"
  if [ -d "$seeds" ]; then
    cp "$seeds"/* "$corpus"/
  fi
  dict=()
  if [ -f "$source/fuzz/${name#fuzz_}.dict" ]; then
    dict=(-dict="$source/fuzz/${name#fuzz_}.dict")
  fi
  echo "== $name for ${seconds}s"
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$build/fuzz/$name-" "${dict[@]}"
done
