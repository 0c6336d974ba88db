#!/usr/bin/env bash
# The long soak: the library's routines at random against the stand-in's
# chaos mode, zandor beside it worked by real input, for MINUTES (60) with
# SEED (a new one from the clock, printed):
#   scripts/soak.sh [MINUTES] [SEED]
# It builds what it runs, then runs a copy of the programs from
# build/soak/SEED/ in a Wine prefix of its own, so later builds and test runs
# do not disturb it. The summary goes to build/logs/soak-SEED.txt, the host's
# logs to build/soak/SEED/out/. Exit status: 0 when nothing broke.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

minutes="${1:-60}"
seed="${2:-$(date +%s)}"
case "$minutes$seed" in *[!0-9]*) echo "usage: $0 [MINUTES] [SEED]" >&2; exit 2 ;; esac
echo "soak: $minutes minutes, seed $seed"

if zandor_can_run_32bit; then preset=windows build=build/win; else preset=windows64 build=build/win64; fi
export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
[ -f "$build/build.ninja" ] || cmake --preset "$preset" -DZANDOR_WERROR=ON >/dev/null
cmake --build --preset "$preset" -j "${ZANDOR_JOBS:-2}" --target zandor_soak zandor_soak_saver standin zandor_test_build zandorhost >/dev/null

run="$root/build/soak/$seed"
rm -rf "$run"
mkdir -p "$run/out" "$root/build/logs"
cp "$build/soak/zandor_soak.exe" "$build/soak/zandor_soak_saver.exe" "$build/standin/standin.exe" "$build/app/win/test-build/zandor.exe" \
   "$build/sdk/zandorhost.dll" "$run/"
songs=()
if scripts/make-test-mp3s "$run/media" >/dev/null 2>&1; then
    mkdir -p "$run/songs"
    cp "$run/media/one.mp3" "$run/songs/a.mp3"
    cp "$run/media/two.mp3" "$run/songs/b.mp3"
    songs=(--songs "Z:$(echo "$run/songs" | tr / '\\')")
    export ZANDOR_AUDIO_DIR="/tmp/zandor-soak-audio-$$"
    scripts/audio-start
    trap 'scripts/audio-stop || true' EXIT
fi

export ZANDOR_PREFIX32="$root/build/soak/prefix32" ZANDOR_PREFIX64="$root/build/soak/prefix64"
status=0
scripts/wine-run "$run/zandor_soak.exe" --seconds "$((minutes * 60))" --seed "$seed" \
    --out "Z:$(echo "$run/out" | tr / '\\')" "${songs[@]}" >"$run/stdout.txt" 2>"$run/stderr.txt" || status=$?
summary="$root/build/logs/soak-$seed.txt"
{
    echo "command: scripts/soak.sh $minutes $seed"
    cat "$run/stdout.txt"
    [ -s "$run/stderr.txt" ] && { echo "stderr:"; tail -n 20 "$run/stderr.txt"; }
    echo "exit status: $status"
} >"$summary"
tail -n 3 "$summary"
echo "soak: summary in $summary"
exit "$status"
