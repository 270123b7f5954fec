#!/usr/bin/env bash
# Runs one test with a fresh home and XDG folders, removed afterwards.
#   isolated.sh [--qtest] [--display] <test> [arguments...]
# --qtest: the test is a QtTest program, which prints its totals when it has run every case; one that
# ends with status 0 before that (a case that ended the process) fails.
# With VORLAN_TEST_DISPLAY set, a test that needs a display (--display, given for the x11 and e2e
# labels) gets an X server of its own, so such tests can run side by side:
#   openbox  a private Xvfb under the openbox window manager, as users have one
#   bare     a private Xvfb without a window manager
set -u
needs_display=0
qtest=0
while [[ "${1:-}" == --* ]]; do
    case "$1" in
    --display) needs_display=1 ;;
    --qtest) qtest=1 ;;
    *)
        echo "isolated.sh: unknown option $1" >&2
        exit 2
        ;;
    esac
    shift
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-test.XXXXXX")
xvfb_pid=""
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/home" "$tmp/data" "$tmp/config" "$tmp/runtime" "$tmp/cache"
chmod 700 "$tmp/runtime"
# Every test runs as the program does, without Qt's xcb GL integration: a GL driver in a test
# would make its leak check depend on the machine's driver (tests/support/NoGlDriverCheck.cpp).
export QT_XCB_GL_INTEGRATION=none
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
       XDG_RUNTIME_DIR="$tmp/runtime" XDG_CACHE_HOME="$tmp/cache" VORLAN_TEST_TMP="$tmp"
unset VORLAN_SIM_DIR

# Runs the test; with --qtest, checks that it got to its totals.
run() {
    if [[ $qtest == 0 ]]; then
        "$@"
        return $?
    fi
    local status
    "$@" | tee "$tmp/qtest.out"
    status=${PIPESTATUS[0]}
    if [[ $status == 0 ]] && ! grep -q '^Totals: ' "$tmp/qtest.out"; then
        echo "isolated.sh: the test ended with status 0 before it printed its totals" >&2
        return 1
    fi
    return "$status"
}

mode=${VORLAN_TEST_DISPLAY:-}
if [[ -z "$mode" || $needs_display == 0 ]]; then
    run "$@"
    exit $?
fi
if [[ "$mode" != openbox && "$mode" != bare ]]; then
    echo "isolated.sh: VORLAN_TEST_DISPLAY must be openbox or bare, not '$mode'" >&2
    exit 1
fi
# Xvfb picks a free display number and writes it once it accepts connections. Servers starting
# side by side now and then lose a display number to each other: such a start is tried again.
start_xvfb() {
    rm -f "$tmp/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        if [[ -s "$tmp/display" ]]; then
            # The server answers on the display it named.
            for _ in $(seq 100); do
                env -u XAUTHORITY DISPLAY=":$(head -n 1 "$tmp/display")" xdpyinfo >/dev/null 2>&1 && return 0
                kill -0 "$xvfb_pid" 2>/dev/null || break
                sleep 0.05
            done
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    return 1
}
# Starts a server of our own and runs the test on it; true when the test ran.
run_on_own_server() {
    local started=0
    for _ in 1 2 3; do
        if start_xvfb; then
            started=1
            break
        fi
    done
    if [[ $started == 0 ]]; then
        echo "isolated.sh: no X server of its own:" >&2
        cat "$tmp/xvfb.log" >&2
        status=1
        return 0
    fi
    export DISPLAY=":$(head -n 1 "$tmp/display")"
    unset XAUTHORITY
    status=0
    if [[ "$mode" == openbox ]]; then
        rm -f "$tmp/wm-failed"
        VORLAN_WM_FAILED="$tmp/wm-failed" run "$(dirname "$0")/../scripts/with-openbox.sh" "$@" || status=$?
        # A server that answered once and then went away (a neighbour's start took its display
        # number) leaves openbox nothing to reach: the test has not run, so start a new server.
        if [[ -e "$tmp/wm-failed" ]]; then
            kill "$xvfb_pid" 2>/dev/null
            wait "$xvfb_pid" 2>/dev/null
            xvfb_pid=""
            return 1
        fi
    else
        run "$@" || status=$?
    fi
    return 0
}
status=1
for _ in 1 2 3; do
    run_on_own_server "$@" && break
done
exit "$status"
