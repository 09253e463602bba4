#!/usr/bin/env bash
# Installs what is missing, builds Tabok Janggi with the address, leak and
# undefined-behaviour sanitizers, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests run beside ALSA's plugins, as on a desktop, and must not depend on them.
bash tools/install-deps.sh libasound2-plugins
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTABOK_SANITIZE=ON
cmake --build build-test -j "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
