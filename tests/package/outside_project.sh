#!/usr/bin/env bash
# Installs each Windows build tree given (cmake --install) into a fresh
# prefix and builds two examples against it as outside projects would: the
# room greeter (C++, find_package(zandor), zandor::host) and the away
# responder (C, zandor::zandorhost, the DLL). Then checks that the package
# refuses a project of the other width.
#   outside_project.sh OUT_DIR SOURCE_DIR BUILD_DIR:TOOLCHAIN...
# The programs of each tree are left in OUT_DIR/<tree>/<example>/ for the
# examples' test.
set -uo pipefail
out=$(realpath -m "$1") src=$(realpath "$2")
shift 2
failures=0
check() {  # check NAME command...
    local name="$1"
    shift
    echo "[ RUN      ] OutsideProject.$name"
    if "$@" >"$out/$name.log" 2>&1; then
        echo "[       OK ] OutsideProject.$name"
    else
        sed 's/^/    /' "$out/$name.log" | tail -30
        echo "[  FAILED  ] OutsideProject.$name"
        failures=$((failures + 1))
    fi
}
# A configure that must fail (the package is of the other width).
refused() { ! "$@"; }

mkdir -p "$out"
prefixes=() toolchains=() names=()
for pair in "$@"; do
    build="${pair%%:*}" toolchain="${pair#*:}"
    name=$(basename "$build")
    if [ ! -f "$build/build.ninja" ]; then
        echo "[ RUN      ] OutsideProject.$name"
        echo "[  SKIPPED ] OutsideProject.$name ($build is not configured)"
        continue
    fi
    rm -rf "$out/$name"
    prefix="$out/$name/install"
    # Up to date first (a no-op after the test command's builds): an install
    # copies what is there.
    check "install_$name" bash -c "cmake --build '$build' --target zandor_installed >/dev/null &&
        cmake --install '$build' --prefix '$prefix'"
    for example in room_greeter away_responder; do
        check "${example}_$name" bash -c "cmake -S '$src/examples/$example' -B '$out/$name/$example' -G Ninja \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE='$toolchain' -DCMAKE_PREFIX_PATH='$prefix' &&
            cmake --build '$out/$name/$example' && test -f '$out/$name/$example/$example.exe'"
    done
    prefixes+=("$prefix") toolchains+=("$toolchain") names+=("$name")
done
if [ ${#names[@]} -eq 2 ]; then
    check "other_width_refused" refused cmake -S "$src/examples/room_greeter" -B "$out/refused" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="${toolchains[0]}" -DCMAKE_PREFIX_PATH="${prefixes[1]}"
    rm -rf "$out/refused"
fi
[ "$failures" -eq 0 ]
