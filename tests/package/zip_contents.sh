#!/usr/bin/env bash
# Makes the zips with scripts/package.sh into a directory of its own and
# checks each one's content list: every file but the headers exactly as in
# zip_contents.txt, and the headers exactly those of the source folders.
#   zip_contents.sh SOURCE_DIR OUT_DIR WIDTH...
set -uo pipefail
src="$1" out="$2"
shift 2
version=$(sed -nE 's/^project\(zandor VERSION ([0-9.]+).*/\1/p' "$src/CMakeLists.txt")
failures=0
expected_headers=$(cd "$src" && find host util desktop text platform -name '*.h' | sed 's|^|include/zandor/|' | sort)
rm -rf "$out" && mkdir -p "$out"
for width in "$@"; do
    echo "[ RUN      ] ZipContents.$width"
    tree=win; [ "$width" = win64 ] && tree=win64
    if [ ! -f "$src/build/$tree/build.ninja" ]; then
        echo "[  SKIPPED ] ZipContents.$width (build/$tree is not configured)"
        continue
    fi
    zip="$out/zandor-$version-$width.zip"
    if ! DIST_DIR="$out" bash "$src/scripts/package.sh" "$width" >"$out/$width.log" 2>&1 || [ ! -f "$zip" ]; then
        tail -20 "$out/$width.log"
        echo "[  FAILED  ] ZipContents.$width"
        failures=$((failures + 1))
        continue
    fi
    top="zandor-$version-$width/"
    files=$(unzip -Z1 "$zip" | grep -v '/$')
    problems=""
    outside=$(grep -v "^$top" <<<"$files")
    [ -z "$outside" ] || problems+="outside $top: $outside"$'\n'
    inside=$(sed "s|^$top||" <<<"$files")
    got_other=$(grep -v '^include/zandor/.*\.h$' <<<"$inside" | sort)
    want_other=$(grep -v '^#' "$src/tests/package/zip_contents.txt" | grep . | sort)
    got_headers=$(grep '^include/zandor/.*\.h$' <<<"$inside" | sort)
    diff_other=$(diff <(echo "$want_other") <(echo "$got_other"))
    diff_headers=$(diff <(echo "$expected_headers") <(echo "$got_headers"))
    [ -z "$diff_other" ] || problems+="files (< expected, > in the zip):"$'\n'"$diff_other"$'\n'
    [ -z "$diff_headers" ] || problems+="headers (< expected, > in the zip):"$'\n'"$diff_headers"$'\n'
    if [ -n "$problems" ]; then
        echo "$problems"
        echo "[  FAILED  ] ZipContents.$width"
        failures=$((failures + 1))
    else
        echo "[       OK ] ZipContents.$width"
    fi
done
rm -f "$out"/*.zip
[ "$failures" -eq 0 ]
