# Shared Wine settings for the scripts; source it, then call the functions.
zandor_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# The host speaks Windows-1252; Wine takes its ANSI page from the locale.
# C.UTF-8 is always there and gives 1252.
export LC_ALL="${ZANDOR_LOCALE:-C.UTF-8}"
# A private PulseAudio (scripts/audio-start) is used when it runs.
zandor_audio_dir="${ZANDOR_AUDIO_DIR:-/tmp/zandor-audio}"
if [ -S "$zandor_audio_dir/pulse/native" ]; then
    export PULSE_SERVER="unix:$zandor_audio_dir/pulse/native"
fi

# True when this machine executes 32-bit x86 code. Some kernels are booted
# with 32-bit emulation off; then wine32 cannot start at all ("Exec format
# error") and only the x86_64 build can be run here.
zandor_can_run_32bit() {
    /usr/lib/wine/wineserver32 --version >/dev/null 2>&1
}

# PE machine of a Windows program: prints 32 or 64.
zandor_pe_bits() {
    local off machine
    off=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
    machine=$(od -An -t x2 -j $((off + 4)) -N 2 "$1" | tr -d ' ')
    if [ "$machine" = "8664" ]; then echo 64; else echo 32; fi
}

# Selects the loader and prefix for a program of the given bits (32 or 64).
# WINEPREFIX defaults to the test prefix of that architecture under build/.
zandor_wine_select() {
    if [ "$1" = 64 ]; then
        ZANDOR_WINE=/usr/lib/wine/wine64
        export WINEARCH=win64
        export WINEPREFIX="${ZANDOR_PREFIX64:-${WINEPREFIX:-$zandor_root/build/wine-test64}}"
    else
        ZANDOR_WINE=/usr/lib/wine/wine
        export WINEARCH=win32
        export WINEPREFIX="${ZANDOR_PREFIX32:-${WINEPREFIX:-$zandor_root/build/wine-test}}"
        if ! zandor_can_run_32bit; then
            echo "wine-run: this machine runs no 32-bit code (kernel 32-bit emulation is off);" \
                 "use the x86_64 build (cmake --preset windows64)" >&2
            return 1
        fi
    fi
}

# Creates the prefix once, under a lock so parallel callers wait for it.
zandor_wine_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.zandor-ready" ]; then
            rm -rf "$WINEPREFIX"
            "$ZANDOR_WINE" wineboot -i >/dev/null 2>&1 || true
            # Leftover start-up services make MCI opens stall; wait them out.
            wineserver -w
            touch "$WINEPREFIX/.zandor-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
}

# Ensures DISPLAY names a running X server: the caller's, or our own Xvfb.
zandor_display() {
    if [ -n "${DISPLAY:-}" ]; then return 0; fi
    local num="${ZANDOR_XVFB_DISPLAY:-87}"
    local pidfile="/tmp/zandor-xvfb-$num.pid"
    if [ ! -e "/tmp/.X11-unix/X$num" ] || ! { [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; }; then
        rm -f "/tmp/.X11-unix/X$num" "/tmp/.X$num-lock"
        setsid Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        echo $! >"$pidfile"
        for _ in $(seq 1 100); do
            [ -e "/tmp/.X11-unix/X$num" ] && break
            sleep 0.1
        done
    fi
    export DISPLAY=":$num"
}
