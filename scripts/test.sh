#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' formatting, builds with warnings as errors and
# runs every test twice: once plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer
# (any sanitizer report fails the run).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Formatting (clang-format with the repository's .clang-format)"
mapfile -t sources < <(find core ui tests bench \( -name '*.cpp' -o -name '*.h' \) | sort)
clang-format --dry-run -Werror "${sources[@]}"

echo "== Build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLOX_BUILD_BENCH=ON -DMARLOX_WERROR=ON \
    >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMARLOX_SANITIZE=ON -DMARLOX_WERROR=ON \
    >/dev/null
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
# The tests get the same LeakSanitizer suppressions from CTest (tests/CMakeLists.txt).
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
