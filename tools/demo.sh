#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds the three libraries and runs the example.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target load_libraries
./build/examples/load_libraries build
