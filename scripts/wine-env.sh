# Shared Wine settings for the scripts; source it, then call the functions.
# Nothing here deletes what it did not make: a prefix is re-made only when it
# carries our own marker, and only processes we started are stopped, by PID.
zandor_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Where Wine's loaders and servers live (a test points it at stand-ins).
zandor_wine_dir="${ZANDOR_WINE_DIR:-/usr/lib/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installers; and no debugger on a crash: it would wait on
# its dialog for ever, where the crashed program should simply end.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d}"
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
    "$zandor_wine_dir/wineserver32" --version >/dev/null 2>&1
}

# PE machine of a Windows program: prints 32 or 64.
zandor_pe_bits() {
    local off machine
    off=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
    machine=$(od -An -t x2 -j $((off + 4)) -N 2 "$1" | tr -d ' ')
    if [ "$machine" = "8664" ]; then echo 64; else echo 32; fi
}

# The Wine server program, run for the current WINEPREFIX (-k, -w, -p...).
# The 64-bit server serves both kinds of program where it is installed.
if [ -x "$zandor_wine_dir/wineserver64" ]; then
    ZANDOR_WINESERVER="$zandor_wine_dir/wineserver64"
else
    ZANDOR_WINESERVER="$zandor_wine_dir/wineserver32"
fi

# Selects the loader and prefix for a program of the given bits (32 or 64).
# The prefix is ZANDOR_PREFIX32/64, else the caller's WINEPREFIX (used as Wine
# uses it), else the test prefix of that architecture under build/.
zandor_wine_select() {
    if [ "$1" = 64 ]; then
        ZANDOR_WINE="$zandor_wine_dir/wine64"
        export WINEARCH=win64
        export WINEPREFIX="${ZANDOR_PREFIX64:-${WINEPREFIX:-$zandor_root/build/wine-test64}}"
    else
        ZANDOR_WINE="$zandor_wine_dir/wine"
        export WINEARCH=win32
        export WINEPREFIX="${ZANDOR_PREFIX32:-${WINEPREFIX:-$zandor_root/build/wine-test}}"
        if ! zandor_can_run_32bit; then
            echo "wine-run: this machine runs no 32-bit code (kernel 32-bit emulation is off);" \
                 "use the x86_64 build (cmake --preset windows64)" >&2
            return 1
        fi
    fi
}

# Under the test command's parallel lanes ctest hands each test program one
# lane (CTEST_RESOURCE_GROUP_0_LANES="id:lane1,slots:1"). A lane is a prefix
# and a display of its own, so programs side by side never see each other's
# windows, settings file or input.
zandor_wine_lane() {
    local alloc="${CTEST_RESOURCE_GROUP_0_LANES:-}" id
    if [ -z "$alloc" ] || [ -z "${ZANDOR_LANES_DIR:-}" ]; then return 0; fi
    id=$(sed -n 's/^id:\([a-z0-9_]*\),.*/\1/p' <<<"$alloc")
    if [ -z "$id" ] || [ ! -f "$ZANDOR_LANES_DIR/$id/display" ]; then
        echo "wine-run: lane \"$alloc\" is not set up in $ZANDOR_LANES_DIR" >&2
        return 1
    fi
    export WINEPREFIX="$ZANDOR_LANES_DIR/$id/$WINEARCH"
    DISPLAY="$(cat "$ZANDOR_LANES_DIR/$id/display")"
    export DISPLAY
}

# A prefix is ours when we made its directory: ".zandor-made" is written into
# the empty directory before Wine fills it, ".zandor-ready" once it is whole.
# Prefixes made before the first marker existed carry only the second.
zandor_prefix_is_ours() {
    [ -f "$1/.zandor-made" ] || [ -f "$1/.zandor-ready" ]
}

# True when the path holds something that is not ours: a prefix (or any
# directory with content) of the caller's, or a file.
zandor_prefix_is_foreign() {
    [ -e "$1" ] || [ -L "$1" ] || return 1
    [ -d "$1" ] || return 0
    zandor_prefix_is_ours "$1" && return 1
    [ -n "$(ls -A "$1")" ]
}

# Makes the prefix once, when it is ours to make; parallel callers wait for
# it under a lock. A half-made prefix of ours (an earlier start was stopped
# or failed) is made anew. A prefix of the caller's is used as Wine itself
# uses it: it may be added to, never deleted or re-made.
zandor_wine_prefix() {
    local p="$WINEPREFIX"
    if zandor_prefix_is_foreign "$p"; then return 0; fi
    mkdir -p "$(dirname "$p")"
    (
        if ! flock -w 600 9; then
            echo "wine-run: another process holds $p.lock for over 10 minutes" >&2
            exit 1
        fi
        if [ -f "$p/.zandor-ready" ] || zandor_prefix_is_foreign "$p"; then exit 0; fi
        if [ -f "$p/.zandor-made" ]; then
            echo "wine-run: $p was left half-made; making it anew" >&2
            timeout 30 "$ZANDOR_WINESERVER" -k 2>/dev/null || true
            rm -rf -- "$p"
        fi
        mkdir -p "$p" && touch "$p/.zandor-made" || exit 1
        echo "wine-run: making the Wine prefix $p" >&2
        timeout 600 "$ZANDOR_WINE" wineboot -i >/dev/null 2>&1 || true
        # Leftover start-up services make MCI opens stall; wait them out.
        timeout 300 "$ZANDOR_WINESERVER" -w 2>/dev/null
        if [ ! -f "$p/system.reg" ]; then
            echo "wine-run: wineboot did not make $p; it will be made anew next time" >&2
            exit 1
        fi
        touch "$p/.zandor-ready"
    ) 9>"$p.lock"
}

# Makes the prefix as a copy of a whole prefix of ours, which takes seconds
# where making one takes a minute or more. The copy is made beside it and
# renamed into place, so it is never seen half-made. A prefix of the
# caller's or one already whole is left as it is.
zandor_wine_prefix_copy() {
    local p="$WINEPREFIX" template="$1"
    if [ ! -f "$template/.zandor-ready" ]; then
        echo "wine-run: $template is not a whole prefix of ours" >&2
        return 1
    fi
    if zandor_prefix_is_foreign "$p"; then return 0; fi
    mkdir -p "$(dirname "$p")"
    (
        flock -w 600 9 || exit 1
        if [ -f "$p/.zandor-ready" ] || zandor_prefix_is_foreign "$p"; then exit 0; fi
        rm -rf -- "$p" "$p.partial"
        cp -a -- "$template" "$p.partial" && mv -- "$p.partial" "$p"
    ) 9>"$p.lock"
}

# Starts a private Xvfb on a display number it picks itself (-displayfd, so
# no other server's socket or lock is ever touched) and exports DISPLAY.
# Sets zandor_display_pid to its PID for zandor_stop_display. Fails loudly,
# with the server's own message, when no display is up within 30 s.
zandor_start_display() {
    local size="${1:-1280x1024x24}" tmp num="" i
    tmp=$(mktemp -d /tmp/zandor-xvfb.XXXXXX) || return 1
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$tmp/display" >"$tmp/log" 2>&1 &
    zandor_display_pid=$!
    for ((i = 0; i < 300; i++)); do
        num=$(head -1 "$tmp/display" 2>/dev/null)
        if [[ "$num" =~ ^[0-9]+$ ]]; then break; fi
        num=""
        kill -0 "$zandor_display_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$num" ]; then
        echo "display: Xvfb did not start; its output was:" >&2
        sed 's/^/  /' "$tmp/log" >&2
        zandor_stop_process "$zandor_display_pid" Xvfb
        zandor_display_pid=""
        rm -rf -- "$tmp"
        return 1
    fi
    rm -rf -- "$tmp"
    export DISPLAY=":$num"
}

zandor_stop_display() {
    zandor_stop_process "${zandor_display_pid:-}" Xvfb
    zandor_display_pid=""
}

# Stops a process we started, by PID, when that PID is still the program
# named (a stale PID may belong to another process by now): TERM, then KILL
# after 5 s.
zandor_stop_process() {
    local pid="$1" name="$2" i
    [ -n "$pid" ] || return 0
    grep -qaF "$name" "/proc/$pid/cmdline" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        grep -qaF "$name" "/proc/$pid/cmdline" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
}
