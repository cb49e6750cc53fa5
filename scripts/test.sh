#!/usr/bin/env bash
# Sets up (when needed), builds and runs every test offscreen; then builds the core library and its
# tests once more with AddressSanitizer and UndefinedBehaviorSanitizer in a second build folder
# (TOLVANE_SANITIZE_BUILD_DIR, by default the build folder's name + "-sanitize") and runs those
# tests, where any finding fails. Both builds treat warnings as errors. Fails when a test fails or
# none ran. Arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOLVANE_BUILD_DIR:-$here/build}"
sanitize="${TOLVANE_SANITIZE_BUILD_DIR:-$build-sanitize}"
TOLVANE_WERROR=ON "$here/scripts/setup.sh" "$build"
export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT
# Runs ctest in the build folder $1 with the other arguments; fails when a test failed or none ran.
run_tests() {
  local dir="$1" log rc
  shift
  log="$(mktemp)"
  set +e
  (cd "$dir" && ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@") 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  set -e
  if grep -q "No tests were found" "$log" || ! grep -qE "tests passed|tests failed" "$log"; then
    echo "No test ran."
    rc=1
  fi
  rm -f "$log"
  return $rc
}

rc=0
run_tests "$build" "$@" || rc=1

echo "Core tests with AddressSanitizer and UndefinedBehaviorSanitizer ($sanitize):"
cmake -S "$here" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_SANITIZE=ON \
      -DTOLVANE_WERROR=ON -DTOLVANE_BENCH=OFF >/dev/null
jobs=(--parallel)
[ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] && jobs=()
cmake --build "$sanitize" "${jobs[@]}" --target core_tests
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests "$sanitize" -L core "$@" || rc=1
exit $rc
