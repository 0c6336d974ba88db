#!/usr/bin/env bash
# scripts/wine-run against prefixes of every kind, with stand-ins for Wine's
# loader and server that log what they are asked (a real Wine start takes
# seconds and a real prefix minutes). Prints GoogleTest-style lines so that
# each case is reported by name.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d /tmp/zandor-prefix-test.XXXXXX)
trap 'rm -rf -- "$work"' EXIT

# The stand-ins: "wineboot -i" fills the prefix as Wine would; any other
# program just logs its prefix and arguments.
mkdir "$work/wine"
cat >"$work/wine/wine64" <<'STUB'
#!/usr/bin/env bash
echo "$WINEPREFIX $*" >>"$STUB_LOG"
echo "$DISPLAY" >"$STUB_LOG.display"
if [ "$1" = wineboot ]; then
    [ -n "${STUB_BOOT_FAILS:-}" ] && exit 1
    mkdir -p "$WINEPREFIX/drive_c/windows" && touch "$WINEPREFIX/system.reg"
fi
exit "${STUB_EXIT:-0}"
STUB
printf '#!/bin/sh\nexit 0\n' >"$work/wine/wineserver64"
chmod +x "$work/wine/wine64" "$work/wine/wineserver64"
# The smallest file that reads as a 64-bit PE: header offset 64, machine 0x8664.
printf 'MZ' >"$work/prog.exe"
head -c 58 /dev/zero >>"$work/prog.exe"
printf '\x40\x00\x00\x00PE\x00\x00\x64\x86' >>"$work/prog.exe"

export ZANDOR_WINE_DIR="$work/wine" STUB_LOG="$work/calls" DISPLAY=:0
unset ZANDOR_PREFIX32 ZANDOR_PREFIX64 CTEST_RESOURCE_GROUP_0_LANES

failures=0
case_name=""
start() { case_name="$1"; : >"$STUB_LOG"; echo "[ RUN      ] WinePrefix.$1"; }
check() {  # check DESCRIPTION command...: one expectation of the current case
    if ! "${@:2}"; then echo "  expected: $1"; bad=1; fi
}
finish() {
    if [ "${bad:-0}" = 1 ]; then
        echo "[  FAILED  ] WinePrefix.$case_name (0 ms)"
        failures=$((failures + 1))
    else
        echo "[       OK ] WinePrefix.$case_name (0 ms)"
    fi
    bad=0
}
run() { WINEPREFIX="$1" "$root/scripts/wine-run" "$work/prog.exe" --flag >"$work/out" 2>&1; }
booted() { grep -q "^$1 wineboot" "$STUB_LOG"; }
ran_program() { grep -qF "$1 $work/prog.exe --flag" "$STUB_LOG"; }

start CallersPrefixIsUsedAndKept
p="$work/theirs"
mkdir -p "$p/drive_c" && echo mine >"$p/marker.txt"
run "$p"
check "the marker file survives" grep -qx mine "$p/marker.txt"
check "the program ran in the caller's prefix" ran_program "$p"
check "no wineboot in the caller's prefix" eval '! booted "$p"'
check "no marker of ours added" eval '[ ! -e "$p/.zandor-made" ] && [ ! -e "$p/.zandor-ready" ] && [ ! -e "$p.lock" ]'
finish

start CallersPrefixWithoutWineFilesIsStillTheirs
p="$work/notes"
mkdir -p "$p" && echo keep >"$p/notes.txt"
run "$p"
check "the file survives" grep -qx keep "$p/notes.txt"
check "no wineboot" eval '! booted "$p"'
finish

start NewPrefixIsMadeAndMarked
p="$work/new/prefix"
run "$p"
check "wineboot ran once" eval '[ "$(grep -c "^$p wineboot" "$STUB_LOG")" = 1 ]'
check "both markers" eval '[ -f "$p/.zandor-made" ] && [ -f "$p/.zandor-ready" ]'
check "the program ran after the prefix was made" ran_program "$p"
finish

start ReadyPrefixOfOursIsNotMadeAgain
run "$p"
check "no second wineboot" eval '! booted "$p"'
check "the program ran" ran_program "$p"
finish

start HalfMadePrefixOfOursIsMadeAnew
p="$work/half"
mkdir -p "$p" && touch "$p/.zandor-made" "$p/leftover"
run "$p"
check "the leftover is gone" eval '[ ! -e "$p/leftover" ]'
check "made and ready" eval 'booted "$p" && [ -f "$p/.zandor-ready" ] && [ -f "$p/system.reg" ]'
finish

start FailedWinebootLeavesPrefixHalfMadeAndFails
p="$work/failing"
STUB_BOOT_FAILS=1 run "$p"
status=$?
check "wine-run fails" eval '[ "$status" -ne 0 ]'
check "the program did not run" eval '! ran_program "$p"'
check "not marked ready" eval '[ ! -e "$p/.zandor-ready" ] && [ -f "$p/.zandor-made" ]'
check "the failure is said" grep -q "did not make" "$work/out"
run "$p"
check "the next run makes it" eval '[ -f "$p/.zandor-ready" ] && ran_program "$p"'
finish

start ProgramExitCodeIsPassedOn
STUB_EXIT=3 run "$work/new/prefix"
status=$?
check "exit code 3" eval '[ "$status" = 3 ]'
finish

start LaneGivesItsOwnPrefixAndDisplay
lanes="$work/lanes"
mkdir -p "$lanes/lane2" && echo ":42" >"$lanes/lane2/display"
ZANDOR_LANES_DIR="$lanes" CTEST_RESOURCE_GROUP_0_LANES="id:lane2,slots:1" run "$work/ignored"
check "the program ran in the lane's prefix" ran_program "$lanes/lane2/win64"
check "on the lane's display" grep -qx ":42" "$STUB_LOG.display"
check "the caller's prefix was not touched" eval '[ ! -e "$work/ignored" ]'
ZANDOR_LANES_DIR="$lanes" CTEST_RESOURCE_GROUP_0_LANES="id:lane9,slots:1" run "$work/ignored"
status=$?
check "a lane that is not set up fails" eval '[ "$status" -ne 0 ] && grep -q "not set up" "$work/out"'
finish

echo "[==========] $failures failed"
[ "$failures" -eq 0 ]
