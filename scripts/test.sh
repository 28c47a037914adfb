#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

# At the end, pass or fail, how long each stage took (the README quotes these figures).
stage_times=()
stage_name=setup
stage_start=$SECONDS
stage() {
  local took=$((SECONDS - stage_start))
  stage_times+=("$stage_name $((took / 60))m$((took % 60))s")
  stage_name=$1
  stage_start=$SECONDS
}
report() {
  local rc=$?
  [ "$stage_name" = done ] || stage "(stopped)"
  echo "test.sh times: ${stage_times[*]}, total $((SECONDS / 60))m$((SECONDS % 60))s"
  return $rc
}
trap report EXIT
bash scripts/install-deps.sh
bash scripts/check-format.sh
BUILD=${PHZ_TEST_BUILD_DIR:-build/test}
JOBS=${PHZ_JOBS:-$(nproc)}
# With ccache, a checkout in another folder reuses what an earlier build of the same sources
# compiled: paths are hashed relative to the project.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPHZ_SANITIZE=ON >/dev/null
stage build
cmake --build "$BUILD" -j "$JOBS"
stage tests
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ROOT=$PWD
cd "$BUILD"
# CTest starts the tests that took longest first, by the times it kept from the last run. A fresh
# build has none, so the long suites would start in name order, some last, and hold the run's
# end: the project's own figures (tests/test-costs.txt, CTest's format) stand in until then.
if [ ! -f Testing/Temporary/CTestCostData.txt ]; then
  mkdir -p Testing/Temporary
  cp "$ROOT/tests/test-costs.txt" Testing/Temporary/CTestCostData.txt
fi
# A test for each build job, and none started while the machine's load is above its cores: many
# start the peer, a client and a real stream each and spend part of their time waiting on them,
# but a machine loaded past its cores slows their real-time parts far beyond what a player's
# device sees.
TEST_JOBS=${PHZ_TEST_JOBS:-$JOBS}
# The load is the whole machine's, so the bound is all its cores, not only those this run may use
# (nproc counts those alone under taskset, and the tests would wait on other programs' load).
TEST_LOAD=${PHZ_TEST_LOAD:-$(getconf _NPROCESSORS_ONLN)}
status=0
ctest --output-on-failure -j "$TEST_JOBS" --test-load "$TEST_LOAD" --timeout 300 || status=$?
stage done
exit $status
