#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UBSan: the
# `fuzz` preset) and runs each over its corpus in fuzz/corpus/NAME, one at a
# time:
#   scripts/fuzz.sh quick [NAME...]          a few seconds each (the test command)
#   scripts/fuzz.sh long SECONDS [NAME...]   SECONDS each, with executions and
#                                            coverage per target
# Coverage is libFuzzer's: the edges reached ("cov") of those instrumented in
# the program, and the features ("ft", edges with hit counts).
# Prints one line per target and ends with "fuzz: N passed, M failed"; exits
# non-zero on any failure. An input that fails is kept under
# build/fuzz/findings/NAME/; new inputs found go to a scratch corpus in the
# build tree (kept between long runs), never into fuzz/corpus.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

usage() { echo "usage: $0 quick [NAME...] | long SECONDS [NAME...]" >&2; exit 2; }
mode="${1:-}"
shift || true
case "$mode" in
    quick) seconds="${ZANDOR_FUZZ_QUICK_SECONDS:-3}" ;;
    long)
        seconds="${1:-}"
        [[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage
        shift
        ;;
    *) usage ;;
esac

build="$root/build/fuzz"
mkdir -p "$build"
if ! { cmake --preset fuzz -DZANDOR_WERROR=ON >"$build/configure.log" 2>&1 &&
       cmake --build --preset fuzz -j "${ZANDOR_JOBS:-2}" >"$build/build.log" 2>&1; }; then
    cat "$build/configure.log" "$build/build.log" 2>/dev/null | tail -40
    echo "fuzz build: failed"
    echo "fuzz: 0 passed, 1 failed"
    exit 1
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then mapfile -t targets < "$build/fuzz/targets.txt"; fi

passed=0
failed=0
for name in "${targets[@]}"; do
    [ -n "$name" ] || continue
    program="$build/fuzz/fuzz_$name"
    seeds="$root/fuzz/corpus/$name"
    findings="$build/findings/$name"
    log="$build/logs/$name.$mode.log"
    mkdir -p "$findings" "$(dirname "$log")"
    if [ "$mode" = quick ]; then
        scratch="$(mktemp -d "$build/quick.XXXXXX")"
    else
        scratch="$build/long-corpus/$name"
        mkdir -p "$scratch"
    fi
    if [ ! -x "$program" ] || [ ! -d "$seeds" ]; then
        echo "fuzz_$name: failed (no program or no corpus)"
        failed=$((failed + 1))
        continue
    fi
    # The outer limit only guards against the fuzzer itself not stopping.
    timeout --kill-after=10 $((seconds + 300)) "$program" "$scratch" "$seeds" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$log" 2>&1
    rc=$?
    [ "$mode" = quick ] && rm -rf "$scratch"
    last="$(grep -E '^#[0-9]+' "$log" | tail -1)"
    runs="$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$')"
    cov="$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+')"
    ft="$(grep -oE 'ft: [0-9]+' <<<"$last" | grep -oE '[0-9]+')"
    corp="$(grep -oE 'corp: [0-9]+' <<<"$last" | grep -oE '[0-9]+')"
    edges="$(grep -m1 -oE 'Loaded 1 modules +\([0-9]+' "$log" | grep -oE '[0-9]+$')"
    rate="$(grep -oE '^stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$')"
    figures="${runs:-?} runs in ${seconds} s (${rate:-?}/s), cov ${cov:-?} of ${edges:-?} edges, ft ${ft:-?}, corpus ${corp:-?}"
    if [ $rc -eq 0 ]; then
        echo "fuzz_$name: passed, $figures"
        passed=$((passed + 1))
    else
        echo "fuzz_$name: failed (exit $rc), $figures; log $log"
        grep -E 'ERROR|SUMMARY|property broken|Test unit written' "$log" | head -5 | sed 's/^/    /'
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ $failed -eq 0 ]
