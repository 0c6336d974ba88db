#!/usr/bin/env bash
# Makes the SDK's zip files for script writers:
#   bash scripts/package.sh [win32] [win64]      (none: both)
# dist/zandor-VERSION-win32.zip (the product, i686) and -win64.zip (x86_64)
# each hold one folder zandor-VERSION-WIDTH/ with what `cmake --install`
# lays out: bin/ (zandor.exe, zhost.exe, zandorhost.dll, and standin.exe, a
# practice host), include/zandor/, lib/ (static libraries, the DLL's import
# library, the CMake package in lib/cmake/zandor), share/zandor/ (docs/
# reference.md, examples/, standin/README.md).
# The version is the one in the top CMakeLists.txt's project().
# DIST_DIR puts the zips elsewhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
dist="${DIST_DIR:-$root/dist}"
jobs="${ZANDOR_JOBS:-2}"

version=$(sed -nE 's/^project\(zandor VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package: no version in CMakeLists.txt's project()" >&2; exit 1; }

widths=("$@")
[ ${#widths[@]} -gt 0 ] || widths=(win32 win64)
mkdir -p "$dist"
for width in "${widths[@]}"; do
    case "$width" in
        win32) preset=windows build=build/win ;;
        win64) preset=windows64 build=build/win64 ;;
        *) echo "usage: $0 [win32] [win64]" >&2; exit 2 ;;
    esac
    [ -f "$build/build.ninja" ] || cmake --preset "$preset" >/dev/null
    cmake --build "$build" -j "$jobs" --target zandor_installed
    name="zandor-$version-$width"
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    cmake --install "$build" --prefix "$stage/$name" >/dev/null
    # Written beside and moved into place: a zip is whole or absent.
    rm -f "$dist/$name.zip.new"
    (cd "$stage" && zip -q -r -X "$dist/$name.zip.new" "$name")
    mv -f "$dist/$name.zip.new" "$dist/$name.zip"
    rm -rf "$stage"
    trap - EXIT
    echo "package: $dist/$name.zip"
done
