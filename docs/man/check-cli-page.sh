#!/usr/bin/env bash
# Checks that quorvel-cli(1) says what `quorvel-cli --help` and each command's
# --help say: the same usage lines, options, value names and exit statuses.
# usage: check-cli-page.sh QUORVEL_CLI PAGE.scd
set -euo pipefail
cli=$1
page=$2

help=$("$cli" --help)
commands=$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z]*\) .*/\1/p' <<<"$help")
for command in $commands; do
    help+=$'\n'$("$cli" "$command" --help)
done
# Without scdoc's bold and underline marks, "*-o* _OUT_" reads "-o OUT".
text=$(tr -d '*_' <"$page")

failed=0
differ() {
    if ! diff <(echo "$2") <(echo "$3") >/dev/null; then
        echo "quorvel-cli(1) and --help differ in the $1 (< --help, > page):"
        diff <(echo "$2") <(echo "$3") || true
        failed=1
    fi
}

usage=$(sed -n 's/^usage: \(quorvel-cli [a-z].*\)/\1/p' <<<"$help" | sort)
differ "usage lines" "$usage" "$(grep -xF "$usage" <<<"$text" | sort -u || true)"

options() { grep -oE '(^|[ [])--?[a-z][a-z-]*' | tr -d ' [' | sort -u; }
differ "options" "$(options <<<"$help")" "$(options <<<"$text")"

names() { grep -owE '[A-Z][a-z]+([A-Z][a-z]*)+' | sort -u; }
differ "value names" "$(names <<<"$help")" "$(names <<<"$text")"

help_statuses=$(sed -n 's/^Exit status: //p' <<<"$help" | grep -oE '(^|, )[0-9]+ ' | tr -dc '0-9\n')
page_statuses=$(sed -n '/^# EXIT STATUS/,/^# /p' <<<"$text" | grep -xE '[0-9]+')
differ "exit statuses" "$help_statuses" "$page_statuses"

exit $failed
