#!/usr/bin/env bash
# Builds every configuration and runs every test:
#   native   g++ with AddressSanitizer and UBSan (text/ and the app's logic)
#   windows  the 32-bit product, cross-built with mingw-w64 i686
#   windows64  the same sources for x86_64, run where 32-bit code cannot be
# Windows-side tests run under Wine on a private Xvfb. Ends with one summary
# line "tests: N passed, M failed" and exits non-zero on any failure or when
# no Windows-side test ran.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/setup.sh || { echo "tests: 0 passed, 1 failed"; exit 1; }
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

jobs="${ZANDOR_JOBS:-2}"
failed_steps=()
passed=0
failed=0

step() {  # step NAME command...
    local name="$1"
    shift
    echo "=== $name"
    if ! "$@"; then failed_steps+=("$name"); return 1; fi
}

# Counts from a ctest log: "N% tests passed, M tests failed out of T".
count_ctest() {
    local log="$1" line total bad
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
    if [ -z "$line" ]; then
        echo "tests: no ctest summary in $log" >&2
        failed=$((failed + 1))
        return 1
    fi
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    [ "$total" -gt 0 ] && [ "$bad" -eq 0 ]
}

# Which Windows build the tests can run here.
if zandor_can_run_32bit; then
    run_preset=windows
else
    run_preset=windows64
    echo "NOTE: this machine runs no 32-bit code (its kernel has 32-bit emulation off)."
    echo "NOTE: the 32-bit product is built; its Windows-side tests run on the x86_64 build under wine64."
fi

# --- builds
step "native configure" cmake --preset native >/dev/null
step "native build" cmake --build --preset native -j "$jobs"
step "windows (i686) configure" cmake --preset windows >/dev/null
step "windows (i686) build" cmake --build --preset windows -j "$jobs"
if [ "$run_preset" = windows64 ]; then
    step "windows64 configure" cmake --preset windows64 >/dev/null
    step "windows64 build" cmake --build --preset windows64 -j "$jobs"
fi

# --- native tests
mkdir -p build/logs
ctest --preset native 2>&1 | tee build/logs/native.log
count_ctest build/logs/native.log || failed_steps+=("native tests")

# --- Windows-side tests under Wine, on a display of our own
xvfb_pid=""
cleanup() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

display_fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_fd_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$display_fd_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$display_fd_file")"
rm -f "$display_fd_file"

if [ "$run_preset" = windows64 ]; then zandor_wine_select 64; else zandor_wine_select 32; fi
# Made before ctest: listing the tests runs each program once, and a prefix
# being created would not fit the listing's time limit.
echo "=== Wine prefix $WINEPREFIX"
zandor_wine_prefix

ctest --preset "$run_preset" 2>&1 | tee build/logs/windows.log
count_ctest build/logs/windows.log || failed_steps+=("windows tests")
# Wine with no 32-bit support can exit 0 having run nothing: demand that the
# code-page test really ran and passed.
if ! grep -qE 'Platform\.AnsiCodePageIs1252 .*Passed' build/logs/windows.log; then
    echo "tests: the Windows-side code-page test did not pass; Wine did not run the tests" >&2
    failed_steps+=("wine ran nothing")
    failed=$((failed + 1))
fi

# --- the real i686 programs, in an emulated machine (only where this one runs
# no 32-bit code). ZANDOR_I686_VM=all runs every i686 test program there,
# =off skips it. The machine's image is made on first use and cached.
if [ "$run_preset" = windows64 ] && [ "${ZANDOR_I686_VM:-on}" != off ]; then
    vm_args=()
    [ "${ZANDOR_I686_VM:-on}" = all ] && vm_args=(--all)
    echo "=== i686 programs in an emulated machine"
    scripts/i686-vm test "${vm_args[@]}" 2>&1 | tee build/logs/i686-vm.log
    [ "${PIPESTATUS[0]}" = 0 ] || failed_steps+=("i686 in the emulated machine")
    vm_counts=$(sed -nE 's/^i686 in the emulated machine: ([0-9]+) passed, ([0-9]+) failed$/\1 \2/p' build/logs/i686-vm.log | tail -1)
    if [ -n "$vm_counts" ]; then
        passed=$((passed + ${vm_counts% *}))
        failed=$((failed + ${vm_counts#* }))
    else
        failed=$((failed + 1))
    fi
fi

echo
if [ ${#failed_steps[@]} -gt 0 ]; then
    echo "failed steps: ${failed_steps[*]}"
    [ "$failed" -eq 0 ] && failed=1
fi
echo "tests: $passed passed, $failed failed"
[ ${#failed_steps[@]} -eq 0 ] && [ "$failed" -eq 0 ]
