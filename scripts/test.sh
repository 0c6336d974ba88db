#!/usr/bin/env bash
# Builds every configuration and runs every test:
#   bash scripts/test.sh [native] [fuzz] [windows] [i686]
# (naming suites builds and runs only what those need; none: everything)
#   native   g++ with AddressSanitizer and UBSan (text/ and the app's logic)
#   fuzz     every parser under libFuzzer with AddressSanitizer and UBSan,
#            a few seconds each over its corpus (scripts/fuzz.sh quick)
#   windows  the 32-bit product, cross-built with mingw-w64 i686
#   windows64  the same sources for x86_64, run where 32-bit code cannot be
#   i686     the 32-bit test programs in an emulated x86 machine, where this
#            one runs no 32-bit code
# Warnings are errors here. Windows-side test programs run under Wine side by
# side in lanes: each lane is a prefix of its own under build/lanes and a
# private Xvfb, kept warm for the whole run. Every test is reported by name;
# the run ends with the failed tests named and one summary line
# "tests: N passed, M failed", and exits non-zero on any failure or when no
# Windows-side test ran. A caller's WINEPREFIX is never used here.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/setup.sh || { echo "tests: 0 passed, 1 failed"; exit 1; }
unset WINEPREFIX ZANDOR_PREFIX32 ZANDOR_PREFIX64
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

for suite in "$@"; do
    case "$suite" in
        native | fuzz | windows | i686) ;;
        *) echo "usage: $0 [native] [fuzz] [windows] [i686]" >&2; exit 2 ;;
    esac
done
wants() { [ ${#suites[@]} -eq 0 ] || [[ " ${suites[*]} " == *" $1 "* ]]; }
suites=("$@")
jobs="${ZANDOR_JOBS:-2}"
lane_count="${ZANDOR_TEST_LANES:-6}"
failed_steps=()
failed_tests=()
passed=0
failed=0

step() {  # step NAME command...
    local name="$1"
    shift
    echo "=== $name"
    if ! "$@"; then failed_steps+=("$name"); return 1; fi
}

# suite_result LABEL PASSED FAILED [FAILED_TEST...]: adds one suite's counts
# and the names of its failed tests to the summary.
suite_result() {
    local label="$1"
    passed=$((passed + $2))
    failed=$((failed + $3))
    shift 3
    local t
    for t in "$@"; do failed_tests+=("$label: $t"); done
}

# run_suite LABEL BUILD_DIR CTEST_ARGS...: runs the test programs of one
# build tree through ctest and reports every test by name.
run_suite() {
    local label="$1" build="$2" ctest_status report closing p f names=()
    shift 2
    rm -rf "$build/test-results"
    echo "=== $label tests"
    local began=$SECONDS
    ctest --test-dir "$build" --output-on-failure "$@" 2>&1 | tee "build/logs/$label.ctest.log"
    ctest_status=${PIPESTATUS[0]}
    echo "=== $label tests took $((SECONDS - began)) s"
    report="build/logs/$label.log"
    if [ -d "$build/test-results" ]; then
        scripts/test-report "$build/test-results" "$label" | tee "$report"
    else
        echo "$label: no test program ran" | tee "$report"
    fi
    closing=$(tail -1 "$report")
    p=$(sed -nE 's/^[^:]*: ([0-9]+) passed, ([0-9]+) failed.*/\1/p' <<<"$closing")
    f=$(sed -nE 's/^[^:]*: ([0-9]+) passed, ([0-9]+) failed.*/\2/p' <<<"$closing")
    mapfile -t names < <(sed -n '/^failed tests:$/,$p' "$report" | sed -n 's/^  //p')
    if [ -z "$p" ] || [ $((p + f)) -eq 0 ]; then
        p=${p:-0} f=$((${f:-0} + 1))
        names+=("no test ran")
    fi
    # A fixture or a program that ctest did not run at all has no results:
    # ctest names it.
    if [ "$ctest_status" -ne 0 ] && [ "$f" -eq 0 ]; then
        mapfile -t names < <(sed -n '/The following tests FAILED:/,$p' "build/logs/$label.ctest.log" |
                             sed -nE 's/^[[:space:]]+[0-9]+ - (.*)$/\1/p')
        [ ${#names[@]} -gt 0 ] || names=("ctest failed (see build/logs/$label.ctest.log)")
        f=${#names[@]}
    fi
    suite_result "$label" "$p" "$f" "${names[@]}"
}

# Which Windows build the tests can run here.
if zandor_can_run_32bit; then
    run_preset=windows bits=32
else
    run_preset=windows64 bits=64
    echo "NOTE: this machine runs no 32-bit code (its kernel has 32-bit emulation off)."
    echo "NOTE: the 32-bit product is built; its Windows-side tests run on the x86_64 build under wine64."
fi

mkdir -p build/logs
# The emulated machine's image (downloads and unpacking, minutes on a bare
# machine) is made while the compilers run; its run later waits for it.
image_pid=""
if [ "$bits" = 64 ] && [ "${ZANDOR_I686_VM:-on}" != off ] && { [ ${#suites[@]} -eq 0 ] || wants i686; }; then
    image_args=()
    [ "${ZANDOR_I686_VM:-on}" = all ] && image_args=(--audio)
    echo "=== the emulated machine's image, made in the background (build/logs/i686-image.log)"
    scripts/i686-vm image "${image_args[@]}" >build/logs/i686-image.log 2>&1 &
    image_pid=$!
    # Until the lanes' clean-up takes over: an interrupted run leaves no maker behind.
    trap '[ -n "$image_pid" ] && kill -TERM "$image_pid" 2>/dev/null' EXIT
fi

# --- builds, warnings as errors
if wants native; then
    step "native configure" cmake --preset native -DZANDOR_WERROR=ON >/dev/null
    step "native build" cmake --build --preset native -j "$jobs"
fi
# The 32-bit product is built on every full run, and whenever it is the
# build whose tests run here.
if [ ${#suites[@]} -eq 0 ] || { wants windows && [ "$bits" = 32 ]; } || { [ ${#suites[@]} -gt 0 ] && wants i686 && [ "$bits" = 64 ]; }; then
    step "windows (i686) configure" cmake --preset windows -DZANDOR_WERROR=ON >/dev/null
    step "windows (i686) build" cmake --build --preset windows -j "$jobs"
fi
if wants windows && [ "$bits" = 64 ]; then
    step "windows64 configure" cmake --preset windows64 -DZANDOR_WERROR=ON >/dev/null
    step "windows64 build" cmake --build --preset windows64 -j "$jobs"
fi
if [ "$bits" = 64 ]; then wine_build=build/win64; else wine_build=build/win; fi

mkdir -p build/logs
# --- native tests
if wants native; then run_suite native build/native -j "$jobs"; fi

# --- the parsers under the fuzzer, a few seconds each over their corpora
fuzz_suite() {
    local counts names=()
    echo "=== fuzz targets"
    scripts/fuzz.sh quick 2>&1 | tee build/logs/fuzz.log
    counts=$(sed -nE 's/^fuzz: ([0-9]+) passed, ([0-9]+) failed$/\1 \2/p' build/logs/fuzz.log | tail -1)
    mapfile -t names < <(sed -nE 's/^(fuzz_[a-z_]+): failed.*$/\1/p' build/logs/fuzz.log)
    if [ -n "$counts" ]; then
        suite_result fuzz "${counts% *}" "${counts#* }" "${names[@]}"
    else
        suite_result fuzz 0 1 "the fuzz run reported no count"
    fi
}
if wants fuzz; then fuzz_suite; fi

# --- Windows-side tests under Wine, in lanes
lanes_dir="$root/build/lanes"
lane_ids=()
display_pids=()
holder_fds=()
cleanup() {
    local id fd
    if [ -n "$image_pid" ] && kill -0 "$image_pid" 2>/dev/null; then kill -TERM "$image_pid" 2>/dev/null; wait "$image_pid" 2>/dev/null; fi
    # Closing a holder's pipe ends it; then each lane's server, then displays.
    for fd in "${holder_fds[@]}"; do exec {fd}>&-; done
    for id in "${lane_ids[@]}"; do
        WINEPREFIX="$lanes_dir/$id/$WINEARCH" timeout 30 "$ZANDOR_WINESERVER" -k 2>/dev/null || true
        rm -f "$lanes_dir/$id/display" "$lanes_dir/$id/holder"
    done
    for ((i = ${#display_pids[@]} - 1; i >= 0; i--)); do zandor_stop_process "${display_pids[i]}" Xvfb; done
    rm -f "$lanes_dir/lanes.json"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_lane() {  # start_lane ID: a lane's directory and its display
    local id="$1"
    mkdir -p "$lanes_dir/$id"
    zandor_start_display || return 1
    display_pids+=("$zandor_display_pid")
    echo "$DISPLAY" >"$lanes_dir/$id/display"
    lane_ids+=("$id")
}

windows_suite() {
    local n id fd lanes first_prefix began=$SECONDS
    zandor_wine_select "$bits"
    for ((n = 1; n <= lane_count; n++)); do
        start_lane "lane$n" || failed_steps+=("display for lane$n")
    done
    if [ ${#lane_ids[@]} -eq 0 ]; then
        echo "tests: no display could be started for the Windows-side tests" >&2
        echo "tests: $passed passed, $((failed + 1)) failed"
        exit 1
    fi
    # ctest hands each Windows-side program one free lane.
    lanes=""
    for id in "${lane_ids[@]}"; do lanes+="${lanes:+, }{\"id\": \"$id\", \"slots\": 1}"; done
    echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"lanes\": [$lanes]}]}" >"$lanes_dir/lanes.json"
    export ZANDOR_LANES_DIR="$lanes_dir"

    # Prefixes are made before the tests (a Wine start in a prefix being made
    # would not fit a test's time limits): the first lane's by Wine, the others
    # as copies of it.
    echo "=== Wine prefixes in $lanes_dir"
    first_prefix="$lanes_dir/${lane_ids[0]}/$WINEARCH"
    WINEPREFIX="$first_prefix" DISPLAY="$(cat "$lanes_dir/${lane_ids[0]}/display")" zandor_wine_prefix ||
        failed_steps+=("wine prefix")
    for id in "${lane_ids[@]:1}"; do
        WINEPREFIX="$lanes_dir/$id/$WINEARCH" zandor_wine_prefix_copy "$first_prefix" ||
            failed_steps+=("wine prefix for $id")
    done

    # One idle Wine process per lane keeps its server and services running, so
    # each test program starts into a warm prefix. It ends when its pipe closes.
    for id in "${lane_ids[@]}"; do
        mkfifo "$lanes_dir/$id/holder" 2>/dev/null || true
        WINEPREFIX="$lanes_dir/$id/$WINEARCH" DISPLAY="$(cat "$lanes_dir/$id/display")" \
            "$ZANDOR_WINE" cmd /c pause <"$lanes_dir/$id/holder" >/dev/null 2>&1 &
        exec {fd}>"$lanes_dir/$id/holder"
        holder_fds+=("$fd")
    done

    run_suite windows "$wine_build" -j "${#lane_ids[@]}" --resource-spec-file "$lanes_dir/lanes.json"
    echo "=== Windows-side part, lanes and prefixes included, took $((SECONDS - began)) s"
    # Wine with no 32-bit support can exit 0 having run nothing: demand that the
    # code-page test really ran and passed.
    if ! grep -qE '^  ok +Platform\.AnsiCodePageIs1252( |$)' build/logs/windows.log; then
        echo "tests: the Windows-side code-page test did not pass; Wine did not run the tests" >&2
        failed_steps+=("wine ran nothing")
        failed=$((failed + 1))
    fi
}
if wants windows; then windows_suite; fi

# --- further suites go here: each adds its counts and the names of its
# failed tests to the summary with suite_result.

# --- the real i686 programs, in an emulated machine (only where this one runs
# no 32-bit code). ZANDOR_I686_VM=all runs every i686 test program there,
# =off skips it. The machine's image is made on first use and cached.
i686_suite() {
    local vm_args=() counts names=()
    [ "${ZANDOR_I686_VM:-on}" = all ] && vm_args=(--all)
    echo "=== i686 programs in an emulated machine"
    if [ -n "$image_pid" ]; then
        local began=$SECONDS
        wait "$image_pid" || echo "the image made in the background failed (build/logs/i686-image.log); trying again"
        image_pid=""
        echo "=== waited $((SECONDS - began)) s for the image"
    fi
    scripts/i686-vm test "${vm_args[@]}" 2>&1 | tee build/logs/i686-vm.log
    [ "${PIPESTATUS[0]}" = 0 ] || failed_steps+=("i686 in the emulated machine")
    counts=$(sed -nE 's/^i686 in the emulated machine: ([0-9]+) passed, ([0-9]+) failed$/\1 \2/p' build/logs/i686-vm.log | tail -1)
    mapfile -t names < <(sed -nE 's/^  FAIL  (.*)$/\1/p' build/logs/i686-vm.log)
    if [ -n "$counts" ]; then
        suite_result i686 "${counts% *}" "${counts#* }" "${names[@]}"
    else
        suite_result i686 0 1 "the emulated machine reported no count"
    fi
}
if [ "$bits" = 64 ] && [ "${ZANDOR_I686_VM:-on}" != off ] && { [ ${#suites[@]} -eq 0 ] || wants i686; }; then
    i686_suite
fi

echo
if [ ${#failed_tests[@]} -gt 0 ]; then
    echo "failed tests:"
    printf '  %s\n' "${failed_tests[@]}"
fi
if [ ${#failed_steps[@]} -gt 0 ]; then
    echo "failed steps: ${failed_steps[*]}"
    [ "$failed" -eq 0 ] && failed=1
fi
echo "tests: $passed passed, $failed failed"
[ ${#failed_steps[@]} -eq 0 ] && [ "$failed" -eq 0 ]
