#!/usr/bin/env bash
# Sets up, builds and runs every test (sanitized build, warnings as errors, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
