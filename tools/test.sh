#!/usr/bin/env bash
# Sets up, builds and runs every test (sanitized build, warnings as errors, no display needed).
# Before building it checks the tree's shape: no include runs up a layer or closes a cycle
# (tools/check_layers.py), and every C++ file is formatted (tools/check_format.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
python3 tools/check_layers.py
bash tools/check_format.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
