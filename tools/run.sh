#!/usr/bin/env bash
# Installs what is missing, builds Tabok Janggi and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the program and its run-time files; tools/test.sh builds the tests.
cmake --build build -j "$(nproc)" --target tabok_program
exec ./build/bin/tabok-janggi "$@"
