#!/usr/bin/env bash
# Builds and runs every test twice: as built normally, and built with
# AddressSanitizer and UndefinedBehaviorSanitizer, halting on the first report.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages

status=0
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests =="
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || status=1

build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVINTERLUGE_SANITIZE=ON
echo "== tests, sanitized =="
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" || status=1

[ $status -eq 0 ] && echo "All tests passed in both builds." || echo "Tests FAILED." >&2
exit $status
