#!/usr/bin/env bash
# The main job: set up, build, then start the stand-in host and zandor under
# Wine in a persistent prefix, so zandor.file survives between runs.
# With a DISPLAY both show there and the run ends when zandor is closed.
# Without one (or with ZANDOR_HEADLESS=1) it runs under a private Xvfb, plays
# a short scripted session (start-up, choosing a directory of generated songs,
# play, random, stop, advertise, minimize, exit), prints what the chat room
# received and saves a screenshot, whose path it prints.
# Whatever it starts it stops, and its temporary files go on any exit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

if zandor_can_run_32bit; then
    preset=windows bits=32 bin=build/win
else
    preset=windows64 bits=64 bin=build/win64
    echo "NOTE: this machine runs no 32-bit code (kernel 32-bit emulation is off); running the x86_64 build."
fi
# A tree configured already keeps its settings (the test command's warnings
# as errors among them), so switching between the two commands rebuilds
# nothing.
[ -f "$bin/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${ZANDOR_JOBS:-2}" --target zandor standin zctl waitwindow

state="${ZANDOR_HOME:-$HOME/.local/share/zandor}"
export ZANDOR_PREFIX32="$state/wine32" ZANDOR_PREFIX64="$state/wine64"
zandor_wine_select "$bits"

pids=()
started_audio=0
zandor_display_pid=""
record=""
cleanup() {
    local i
    # Only if the prefix is ours: a caller's may hold programs of their own.
    if zandor_prefix_is_ours "$WINEPREFIX"; then timeout 30 "$ZANDOR_WINESERVER" -k 2>/dev/null || true; fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    if [ "$started_audio" = 1 ]; then scripts/audio-stop || true; fi
    zandor_stop_display
    if [ -n "$record" ]; then rm -rf -- "$record"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

headless=0
if [ -z "${DISPLAY:-}" ] || [ "${ZANDOR_HEADLESS:-0}" = 1 ]; then
    headless=1
    zandor_start_display 1024x640x24
fi
echo "=== Wine prefix $WINEPREFIX (made on first use; that takes a few minutes)"
zandor_wine_prefix
# Sound for the player, where the machine has no sound server of its own.
if [ "$headless" = 1 ] || ! pactl info >/dev/null 2>&1; then
    scripts/audio-start && started_audio=1 &&
        export PULSE_SERVER="unix:${ZANDOR_AUDIO_DIR:-/tmp/zandor-audio}/pulse/native"
fi

record=$(mktemp -d /tmp/zandor-room.XXXXXX)
room_file="$record/room1.txt"
"$ZANDOR_WINE" "$bin/standin/standin.exe" --screen-name "Guest" --record "Z:${record//\//\\}" &
pids+=($!)
# zandor announces itself in the host's chat room at once, so the host's
# frame must be up first.
if ! "$ZANDOR_WINE" "$bin/tests/tools/waitwindow.exe" "AOL Frame25" 60000; then
    echo "run: the stand-in host did not show its frame" >&2
    exit 1
fi

wait_lines() {  # wait_lines N: until the room has received N lines
    for _ in $(seq 1 300); do
        [ -f "$room_file" ] && [ "$(wc -l <"$room_file")" -ge "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

"$ZANDOR_WINE" "$bin/app/win/zandor.exe" &
zandor_pid=$!
pids+=("$zandor_pid")

if [ "$headless" = 0 ]; then
    echo "zandor is running beside the stand-in host; close zandor (MENU > exit) to end."
    wait "$zandor_pid" || true
else
    zctl() { "$ZANDOR_WINE" "$bin/tests/tools/zctl.exe" "$@"; }
    zctl wait 60000
    n=1
    wait_lines $n || echo "run: no engaged line arrived" >&2
    # A few short songs of our own to play.
    songs="$root/build/demo/songs"
    mkdir -p "$songs"
    for song in "Blue Hour:392" "Night Drive:466" "Morning Tune:523"; do
        f="$songs/${song%%:*}.mp3"
        [ -s "$f" ] && continue
        sox -q -n -r 44100 -c 2 -b 16 "$record/tone.wav" synth 3 sine "${song##*:}" vol 0.4
        lame --quiet -b 64 "$record/tone.wav" "$f"
    done
    zctl menu editDIR
    zctl answer "Input Directory" "Z:${songs//\//\\}"
    zctl select 0
    zctl click play; n=$((n + 1)); wait_lines $n
    sleep 1
    mkdir -p build/demo
    shot="$root/build/demo/zandor-demo.png"
    import -display "$DISPLAY" -window root "$shot"
    zctl click random; n=$((n + 1)); wait_lines $n
    zctl click stop; n=$((n + 1)); wait_lines $n
    zctl menu adv; n=$((n + 1)); wait_lines $n
    zctl menu min; n=$((n + 1)); wait_lines $n || echo "run: no minimized line arrived" >&2
    zctl menu exit; n=$((n + 1)); wait_lines $n || echo "run: no disengaged line arrived" >&2
    wait "$zandor_pid" || true
    echo "=== The chat room received (Windows-1252, shown as UTF-8):"
    iconv -f CP1252 -t UTF-8 "$room_file" | sed 's/^/  /'
    echo "=== Screenshot while the first song plays: $shot"
fi
