#!/usr/bin/env bash
# Runs a command on the current X display under the openbox window manager, as users have one:
# starts openbox, waits until it manages the screen, runs the command and stops openbox again.
# When openbox cannot reach the display the command does not run: the script fails and, when
# VORLAN_WM_FAILED names a file, creates it.
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
    echo "with-openbox.sh: no DISPLAY" >&2
    exit 1
fi
openbox_log=$(mktemp "${TMPDIR:-/tmp}/openbox.XXXXXX")
wm_pid=""
stop_wm() {
    if [[ -n "$wm_pid" ]]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    rm -f "$openbox_log"
}
trap stop_wm EXIT
# Starts openbox and waits until it manages the screen; false when openbox ends first.
start_wm() {
    openbox --sm-disable >"$openbox_log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            return 0
        fi
        kill -0 "$wm_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 0
}
# A start on a machine under load now and then fails to reach the display: try once more.
if ! start_wm && ! start_wm; then
    echo "with-openbox.sh: openbox did not start:" >&2
    cat "$openbox_log" >&2
    [[ -n "${VORLAN_WM_FAILED:-}" ]] && touch "$VORLAN_WM_FAILED"
    exit 1
fi
status=0
"$@" || status=$?
exit $status
