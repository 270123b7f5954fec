# Sourced by test.sh: wall time per phase, and the compiler cache's hit rate, in the run's output.
#   phase_begin <name> ... phase_end      prints "== <name>: 3m05s"
#   phase_summary                         prints every phase again, with the total
#   ccache_zero, ccache_report <name>     the cache's hits and misses since ccache_zero
phase_names=()
phase_seconds=()
cache_lines=()
phase_start=0
phase_name=""
run_start=$SECONDS

phase_format() {
    printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

phase_begin() {
    phase_name=$1
    phase_start=$SECONDS
    echo "== $phase_name"
}

phase_end() {
    local took=$((SECONDS - phase_start))
    phase_names+=("$phase_name")
    phase_seconds+=("$took")
    echo "== $phase_name: $(phase_format "$took")"
}

phase_summary() {
    local i
    echo "== phase times"
    for i in "${!phase_names[@]}"; do
        printf '==   %-45s %s\n' "${phase_names[$i]}" "$(phase_format "${phase_seconds[$i]}")"
    done
    printf '==   %-45s %s\n' "total" "$(phase_format $((SECONDS - run_start)))"
    for i in "${!cache_lines[@]}"; do
        echo "${cache_lines[$i]}"
    done
}

ccache_zero() {
    command -v ccache >/dev/null 2>&1 && ccache --zero-stats >/dev/null
    return 0
}

ccache_report() {
    command -v ccache >/dev/null 2>&1 || return 0
    local hits misses
    hits=$(ccache --print-stats | awk -F'\t' '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { n += $2 } END { print n + 0 }')
    misses=$(ccache --print-stats | awk -F'\t' '$1 == "cache_miss" { print $2 }')
    misses=${misses:-0}
    local all=$((hits + misses)) line
    if ((all == 0)); then
        line="== compiler cache ($1): nothing compiled"
    else
        line="== compiler cache ($1): $hits hits, $misses misses, $((100 * hits / all)) % hit rate"
    fi
    echo "$line"
    cache_lines+=("$line")
    return 0
}
