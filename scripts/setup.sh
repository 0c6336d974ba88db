#!/usr/bin/env bash
# Installs what the build, the tests and the run need on Debian 12, as root.
# Skips what is already there; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

# Package for each command or file we rely on.
need_pkgs=()
want() { dpkg -s "$1" >/dev/null 2>&1 || need_pkgs+=("$1"); }

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
    NEED_UPDATE=1
fi

for p in cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev libboost-dev \
         g++-mingw-w64-i686-posix mingw-w64-i686-dev g++-mingw-w64-x86-64-posix \
         wine wine32:i386 wine64 xvfb xauth xdotool imagemagick x11-utils \
         pulseaudio gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386 \
         gstreamer1.0-plugins-ugly:i386 gstreamer1.0-libav:i386 \
         gstreamer1.0-plugins-base:amd64 gstreamer1.0-plugins-good:amd64 gstreamer1.0-plugins-ugly:amd64 gstreamer1.0-libav:amd64 \
         sox libsox-fmt-mp3 lame hyperfine time clang-14 libclang-rt-14-dev zip unzip; do
    want "$p"
done

if [ ${#need_pkgs[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${need_pkgs[@]}"
elif [ "${NEED_UPDATE:-0}" = 1 ]; then
    apt-get update -q
fi

# Without wine32 a 32-bit program exits 0 silently: make its absence loud.
for f in /usr/lib/wine/wine /usr/lib/wine/wine64; do
    if [ ! -x "$f" ]; then
        echo "setup: $f is missing" >&2
        exit 1
    fi
done
# Where no 32-bit code runs, the i686 programs run in an emulated machine
# (scripts/i686-vm): the emulator and what makes its disk image.
if ! /usr/lib/wine/wineserver32 --version >/dev/null 2>&1; then
    vm_pkgs=()
    for p in qemu-system-x86 mmdebstrap e2fsprogs; do
        dpkg -s "$p" >/dev/null 2>&1 || vm_pkgs+=("$p")
    done
    if [ ${#vm_pkgs[@]} -gt 0 ]; then
        [ ${#need_pkgs[@]} -gt 0 ] || [ "${NEED_UPDATE:-0}" = 1 ] || apt-get update -q
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${vm_pkgs[@]}"
    fi
fi
echo "setup: packages ready"
