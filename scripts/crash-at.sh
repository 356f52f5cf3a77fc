#!/usr/bin/env bash
# Runs one case of the crash table (tests/cli/crash_every_call_test.cpp) and
# keeps its folders for a look:
#
#   scripts/crash-at.sh SCENARIO VARIANT K [--no-undo]
#
#   SCENARIO  RenameChains, RenumberChain, CacheCycles, AllOrNothingRename,
#             AllOrNothingCache, UndoOfCache, UndoOfRenumber, FusefatRenumber,
#             FusefatCache, FusefatUndo, ExfatFuseRenumber, ExfatFuseCache,
#             ExfatFuseUndo
#   VARIANT   Kill, PowerCut, TornWrite (K counts journal writes there)
#   --no-undo stop right after the crash, for an undo by hand
#
# e.g. scripts/crash-at.sh UndoOfCache Kill 37. The build is build/ (release);
# BUILD=build-sanitize picks another. What is kept, in
# /tmp/velloran-crash-SCENARIO-VARIANT-K/:
#
#   folder/       the scenario's files as the case left them (FUSE: only
#                 in the copies below, the image is gone)
#   state/        the state folder (XDG_STATE_HOME); velloran/ holds the journal
#   trace         the calls the crashed program made, one a line: number,
#                 call, names, result; the last one is where it died
#   after-crash/  folder/ and journals/ as the crash left them
#   after-undo/   the same after the undo (and the second one, if any)
#
# An undo by hand (after --no-undo), with the journal as the crash left it:
#   XDG_STATE_HOME=/tmp/velloran-crash-.../state build/src/cli/velloran-cli undo
# The shim by hand, on any command (its settings: tests/support/posix/crash_shim.cpp),
# e.g. the 8th call fails with EACCES (13), every call traced:
#   LD_PRELOAD=build/tests/libvelloran_crash_shim.so VELLORAN_SHIM_FAIL_CALL=8:13 \
#   VELLORAN_SHIM_TRACE=/tmp/trace build/src/cli/velloran-cli rename ...
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 3 ]]; then
  sed -n '2,31p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
scenario=$1 variant=$2 k=$3
build=${BUILD:-build}
keep=/tmp/velloran-crash-$scenario-$variant-$k
cmake --build "$build" --target velloran_crash_tests -j "$(nproc)" >/dev/null
rm -rf "$keep"
export VELLORAN_CRASH_KEEP=$keep
if [[ ${4:-} == --no-undo ]]; then export VELLORAN_CRASH_NO_UNDO=1; fi
status=0
"$build/tests/cli/velloran_crash_tests" \
  --gtest_filter="Table/CrashAtEveryCall.*/${scenario}_${variant}_${k}" || status=$?
echo "Kept in $keep"
exit "$status"
