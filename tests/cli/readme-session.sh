#!/bin/sh
# Replays the console session of the README's section SECTION against the
# build: each "$ " line (with the lines a trailing backslash continues) runs
# in a scratch copy of docs/examples/, and what all of them print must be
# the block's other lines, exactly.
# usage: readme-session.sh README SECTION EXAMPLES_DIR BIN_DIR
set -eu
readme=$1 section=$2 examples=$3 bin=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The first console block after the section's heading.
awk -v heading="### $section" '
    $0 == heading { inside = 1; next }
    inside && /^```console$/ { block = 1; next }
    block && /^```$/ { exit }
    block { print }
' "$readme" > "$scratch/session"
[ -s "$scratch/session" ] || { echo "no console block under \"### $section\"" >&2; exit 1; }
awk '/^\$ / { command = 1 } command { print } !command { } { if (!/\\$/) command = 0 }' \
    "$scratch/session" | sed 's/^\$ //' > "$scratch/commands.sh"
awk '/^\$ / { command = 1 } !command { print } { if (!/\\$/) command = 0 }' \
    "$scratch/session" > "$scratch/expected"
mkdir "$scratch/work"
cp "$examples"/* "$scratch/work/"
(cd "$scratch/work" && PATH="$bin:$PATH" sh "$scratch/commands.sh") > "$scratch/printed" 2>&1 || true
if ! diff -u "$scratch/expected" "$scratch/printed"; then
    echo "the README's \"$section\" session prints otherwise (- README, + build)" >&2
    exit 1
fi
