#!/usr/bin/env bash
# The program's start against a bare Qt program's (BareWindow.cpp): the time
# from exec to the first window, which for the program is its welcome
# dialog, and the peak memory by then; and the pay run's, with no roster,
# against a bare window holding an empty table. The two run by turns, the order
# swapped from pair to pair; a run of the bare program against itself stands
# beside it to show the noise, and a bare program that makes a QPrinter shows
# what reaching the printing system costs. Medians over PAIRS pairs (40).
#
#   bench/startup.sh [BUILD]     BUILD: the build folder, default build-bench
#
# Runs on an Xvfb screen of its own, without a window manager; without Xvfb
# on $DISPLAY; without either it says so and does nothing.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-bench}
[[ $build == /* ]] || build=$top/$build
pairs=${PAIRS:-40}
program=$build/app/quorvel95
payrun=$build/payrunwindow/quorvel-payrun
bare=$build/bench/startup-bare
bare_printer=$build/bench/startup-bare-printer
bare_table=$build/bench/startup-bare-table
timer=$build/bench/startup-timer

for file in "$program" "$payrun" "$bare" "$bare_printer" "$bare_table" "$timer"; do
    if [[ ! -x $file ]]; then
        echo "startup: $file is not built (the timer needs the xcb headers); skipped"
        exit 0
    fi
done

xvfb_pid=
runtime=$(mktemp -d)
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

if command -v Xvfb > /dev/null; then
    n=90
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    # Xvfb writes the display's number once it takes connections, which
    # on a busy machine is a while after its socket appears.
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -displayfd 3 3> "$runtime/ready" > /dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    for ((i = 0; i < 100; i++)); do
        [[ -s $runtime/ready ]] && break
        sleep 0.1
    done
elif [[ -z ${DISPLAY:-} ]]; then
    echo "startup: neither Xvfb nor a display; skipped"
    exit 0
fi
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
# The pay run starts from no settings of the user's: no window size kept, no
# recent rosters.
export XDG_CONFIG_HOME=$runtime/config

# One start: "milliseconds peak-KiB cups-mapped".
run() { "$timer" "$1"; }

# Runs $pairs pairs of $1 against $2, in turn first, into the files $3 and $4.
compare() {
    local a=$1 b=$2 out_a=$3 out_b=$4 k
    : > "$out_a"
    : > "$out_b"
    run "$a" > /dev/null
    run "$b" > /dev/null
    for ((k = 0; k < pairs; k++)); do
        if ((k % 2 == 0)); then
            run "$a" >> "$out_a"
            run "$b" >> "$out_b"
        else
            run "$b" >> "$out_b"
            run "$a" >> "$out_a"
        fi
    done
}

# The median of column $1 of file $2.
median() {
    cut -d' ' -f"$1" "$2" | sort -n | awk '{v[NR] = $1} END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One line of the table: what $1 names against $2, from the files $3 and $4:
# the median times, the median of the pairs' ratios (a pair runs back to
# back, so a load that comes and goes weighs on both alike), the peak memory.
report() {
    local ta tb ratio ma mb pairs_file
    ta=$(median 1 "$3") tb=$(median 1 "$4")
    ma=$(median 2 "$3") mb=$(median 2 "$4")
    pairs_file=$(mktemp -p "$runtime")
    paste -d' ' "$3" "$4" | awk '{ print $1 / $4 }' > "$pairs_file"
    ratio=$(median 1 "$pairs_file")
    awk -v name="$1" -v base="$2" -v ta="$ta" -v tb="$tb" -v r="$ratio" -v ma="$ma" -v mb="$mb" \
        'BEGIN { printf "%-22s %7.1f ms  %-6s %7.1f ms   x%.3f   %6.1f MB  %+5.1f MB\n",
            name, ta, base, tb, r, ma / 1024, (ma - mb) / 1024 }'
}

results=$(mktemp -d -p "$runtime")
compare "$program" "$bare" "$results/program" "$results/bare"
compare "$bare" "$bare" "$results/bare-a" "$results/bare-b"
compare "$bare_printer" "$bare" "$results/printer" "$results/bare-p"
compare "$payrun" "$bare_table" "$results/payrun" "$results/table"

echo "Start to the first window, medians of $pairs alternating pairs (display $DISPLAY):"
echo "(goal for quorvel95: within x1.05 of the bare program's time and 1.5 MB of its memory)"
echo "                          median      against    median   ratio of   peak memory"
echo "                                                              pairs"
report "quorvel95" "bare" "$results/program" "$results/bare"
report "bare" "bare" "$results/bare-a" "$results/bare-b"
report "bare with a QPrinter" "bare" "$results/printer" "$results/bare-p"
cups=$(awk '$3 == 1' "$results/program" | wc -l)
echo "CUPS print plug-in mapped at the first window in $cups of $pairs starts of quorvel95"
echo
echo "(goal for quorvel-payrun, no roster: within x1.1 of the bare table window's time and 3 MB of its memory)"
report "quorvel-payrun" "table" "$results/payrun" "$results/table"
cups=$(awk '$3 == 1' "$results/payrun" | wc -l)
echo "CUPS print plug-in mapped at the first window in $cups of $pairs starts of quorvel-payrun"
