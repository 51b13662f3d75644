#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds and runs every test: a normal build, then an
# address+undefined sanitizer build with clang, which also runs the fuzz targets briefly,
# then a thread sanitizer build with clang. Jobs: CMAKE_BUILD_PARALLEL_LEVEL when set, else
# every core.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/install-deps.sh"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

# The sanitizer builds keep line tables only: reports still name file and line, and the
# builds take far less time on a small CI machine.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG="-O0 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" \
  -DWUX_SANITIZE=address,undefined -DWUX_BENCH=OFF -DWUX_FUZZ=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
if [ -x tools/fuzz.sh ]; then
  tools/fuzz.sh build-asan
fi

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DWUX_SANITIZE=thread -DWUX_BENCH=OFF
cmake --build build-tsan -j "$jobs"
TSAN_OPTIONS="second_deadlock_stack=1" ctest --test-dir build-tsan --output-on-failure -j "$jobs" --timeout 600
