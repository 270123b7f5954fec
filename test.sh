#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with sanitizers and runs every test, then builds
# what run.sh builds (Release) with its unit tests and runs them there: optimisation shows faults a
# Debug build hides. Prints each phase's wall time and the compiler cache's hit rate.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
source "$top/scripts/phase-times.sh"

phase_begin "install packages"
./scripts/install-deps.sh
phase_end

jobs=$(nproc)
ccache_zero

build="$top/build-test"
phase_begin "sanitizer build (Debug, ASan/UBSan)"
# Line tables (-g1) are what the sanitizers' reports need; full debug information doubles the
# objects and slows every compile and link.
"$top/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DVORLAN_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
# Layering: no library cycle, path-qualified includes, each layer includes only what is below it.
./scripts/check-structure.sh . "$build"
cmake --build "$build" -j"$jobs"
phase_end
ccache_report "sanitizer build"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd "$build"
status=0
# Unit and offscreen widget tests, side by side: each has its own home, folders and simulator.
phase_begin "offscreen tests"
QT_QPA_PLATFORM=offscreen ctest -j"$jobs" --output-on-failure --no-tests=ignore -LE 'x11|audio|e2e' || status=1
phase_end
# Tests that need a real X display (hooks, synthetic keys, screen grabs) and whole-program runs,
# side by side, each on an X server of its own under a window manager as users have one
# (tests/isolated.sh); those labelled nowm once more on a bare X server.
phase_begin "x11 and e2e tests"
VORLAN_TEST_DISPLAY=openbox ctest -j"$jobs" --output-on-failure --no-tests=ignore -L 'x11|e2e' -LE audio || status=1
VORLAN_TEST_DISPLAY=bare ctest -j"$jobs" --output-on-failure --no-tests=ignore -L nowm || status=1
phase_end
# Tests that need a sound server: a private PulseAudio with a null sink (and a display for those
# that run the program).
phase_begin "audio tests"
xvfb-run -a -s "-screen 0 1920x1080x24" "$top/scripts/with-openbox.sh" "$top/scripts/with-pulse.sh" \
    ctest --output-on-failure --no-tests=ignore -L audio || status=1
phase_end

# The Release build holds what the Release run uses: the program and what it installs, the
# simulator, and the unit tests. Benches and developer tools are built in the sanitizer build.
release="$top/build-release"
ccache_zero
phase_begin "release build"
"$top/scripts/configure.sh" "$release" -DCMAKE_BUILD_TYPE=Release -DVORLAN_TESTS=ON
cmake --build "$release" -j"$jobs" --target vorlan_installable kbdsim vorlan_unit_tests
phase_end
ccache_report "release build"
cd "$release"
phase_begin "release unit tests and install check"
QT_QPA_PLATFORM=offscreen ctest -j"$jobs" --output-on-failure --no-tests=ignore -L unit || status=1
# What `cmake --install` and the Debian package give: files, validators, the installed program.
xvfb-run -a -s "-screen 0 1920x1080x24" "$top/scripts/with-openbox.sh" \
    "$top/scripts/install-check.sh" "$release" || status=1
phase_end
phase_summary
exit $status
