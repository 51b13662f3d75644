#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a short bounded time (CI).
# Usage: tools/fuzz.sh <builddir> [seconds per target, default 30]
set -euo pipefail
build=${1:?usage: tools/fuzz.sh <builddir> [seconds]}
seconds=${2:-30}
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz (configure with -DWUX_FUZZ=ON and clang)"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  [ -x "$target" ] || continue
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
  echo "== $name for ${seconds}s"
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$build/fuzz/$name-"
done
