#!/usr/bin/env bash
# Installs what is missing, builds MarLox and starts it from the repository folder (where the help
# page lies).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target MarLox
# The folder that remembers the last save location; an installer would create it.
mkdir -p "$HOME/Public/Marlox Output Files"
exec ./build/ui/app/MarLox
