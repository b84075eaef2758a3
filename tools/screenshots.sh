#!/usr/bin/env bash
# Screenshots of the real main window at the three form sizes right after
# the start, the first field holding the caret, each on a virtual X screen of
# that width with openbox as window manager:
#   docs/screenshots/quorvel-640.png, -800.png, -1024.png
# the comment dialog of Print with a long comment and the Printer setup
# dialog, at 640 pixels:
#   docs/screenshots/comment-dialog.png, printer-setup.png
# (Printer setup lists the printers of the print server that CUPS_SERVER
# names, or the system's), and the picture of the help document, the 640 form
# with the help's worked example typed in and calculated:
# resources/help/form.png.
# The program is ${BUILD:-build}/app/quorvel95 (a relative BUILD is taken from
# the top of the tree). Answers the welcome dialog with Return.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-build}
[[ $build == /* ]] || build=$top/$build
program=$build/app/quorvel95
out=$top/docs/screenshots

# Command, then the Debian package that brings it.
needed=(Xvfb:xvfb openbox:openbox xdpyinfo:x11-utils xwininfo:x11-utils xprop:x11-utils
    xdotool:xdotool import:imagemagick)
missing=()
for pair in "${needed[@]}"; do
    command -v "${pair%%:*}" > /dev/null || missing+=("${pair#*:}")
done
if ((${#missing[@]})); then
    echo "screenshots: missing packages: $(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')" >&2
    echo "  install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
if [[ ! -x $program ]]; then
    echo "screenshots: $program does not exist; build it first (cmake --build $build --target quorvel95)" >&2
    exit 1
fi
mkdir -p "$out"

pids=()
stop_all() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
    pids=()
}
trap stop_all EXIT

free_display() {
    local n=90
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    echo ":$n"
}

# Polls a command for up to $1 tenths of a second; prints its output once it succeeds.
wait_for() {
    local tenths=$1 result
    shift
    for ((i = 0; i < tenths; i++)); do
        if result=$("$@" 2> /dev/null) && [[ -n $result ]]; then
            echo "$result"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

visible_window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }

# Waits up to $1 tenths of a second for the window titled $2, activates it and
# prints its id; $3 names it in the complaint when it does not come.
await_window() {
    local window
    if ! window=$(wait_for "$1" visible_window "$2"); then
        echo "screenshots: $3 did not appear" >&2
        return 1
    fi
    xdotool windowactivate --sync "$window" > /dev/null 2>&1 || true
    echo "$window"
}

# Starts a screen of $1 x $2 with openbox and the program, answers the welcome
# dialog and sets $main to the main window.
start_program() {
    local width=$1 height=$2 display welcome
    screen_width=$width screen_height=$height
    display=$(free_display)
    Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp > /dev/null 2>&1 &
    pids+=($!)
    export DISPLAY=$display
    if ! wait_for 100 xdpyinfo > /dev/null; then
        echo "screenshots: Xvfb did not start on $display" >&2
        return 1
    fi
    openbox > /dev/null 2>&1 &
    pids+=($!)
    sleep 1
    QT_QPA_PLATFORM=xcb "$program" > /dev/null 2>&1 &
    pids+=($!)

    if ! welcome=$(wait_for 150 visible_window QVW); then
        echo "screenshots: the welcome dialog did not appear at ${width}x${height}" >&2
        return 1
    fi
    # Answer it until it is gone: the first key may arrive before it has the focus.
    for ((i = 0; i < 20; i++)); do
        xdotool windowactivate --sync "$welcome" > /dev/null 2>&1 || true
        xdotool key Return 2> /dev/null || true
        sleep 0.3
        [[ -z $(visible_window QVW) ]] && break
    done
    main=$(await_window 150 "QUORVEL 95" "the main window at ${width}x${height}") || return 1
    sleep 1
}

# Sets x, y, w, h to the main window's client area on the screen.
client_area() {
    local info
    info=$(xwininfo -id "$main")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
    w=$(awk '/Width:/ {print $2}' <<< "$info")
    h=$(awk '/Height:/ {print $2}' <<< "$info")
}

# Sets x, y, w, h to window $1 with its frame and title bar, cut to the screen.
frame_area() {
    local info extents fl fr ft fb
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
    w=$(awk '/Width:/ {print $2}' <<< "$info")
    h=$(awk '/Height:/ {print $2}' <<< "$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.*= *//p' | tr -d ',') || true
    read -r fl fr ft fb <<< "$extents" || true
    x=$((x - ${fl:-0})) y=$((y - ${ft:-0}))
    w=$((w + ${fl:-0} + ${fr:-0})) h=$((h + ${ft:-0} + ${fb:-0}))
    ((x < 0)) && w=$((w + x)) && x=0
    ((y < 0)) && h=$((h + y)) && y=0
    ((x + w > screen_width)) && w=$((screen_width - x))
    ((y + h > screen_height)) && h=$((screen_height - y))
    return 0
}

brightness() { convert "$1" -precision 15 -format '%[fx:mean]' info:; }

# Window $1 with its frame into the file $2. The caret blinks: of two
# pictures half a blink apart the darker, the one that shows it, is kept.
shoot() {
    local window=$1 file=$2 x y w h other
    frame_area "$window"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
    other=$(mktemp --suffix=.png)
    sleep 0.5
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$other"
    if awk -v a="$(brightness "$other")" -v b="$(brightness "$file")" 'BEGIN { exit !(a < b) }'; then
        mv "$other" "$file"
    else
        rm -f "$other"
    fi
    echo "$file (window ${w}x${h} at $x,$y)"
}

# The main window right after the start.
shoot_window() {
    local main
    start_program "$1" "$2"
    shoot "$main" "$out/quorvel-$1.png"
    stop_all
}

# Opens File, then the item with the access letter $1; sets $dialog to the
# window titled $2 that it opens.
open_from_file_menu() {
    xdotool key alt+f
    sleep 0.3
    xdotool key "$1"
    dialog=$(await_window 50 "$2" "the dialog \"$2\"") || return 1
    sleep 0.5
}

# The comment dialog of Print with a comment longer than its box.
shoot_comment() {
    local main dialog
    start_program 640 480
    open_from_file_menu p QVW
    xdotool type --delay 5 "Week of the plant inventory: two night shifts and the holiday worked in \
full at the agreed rate; overtime approved by the shift lead, double time for the Sunday."
    sleep 0.3
    shoot "$dialog" "$out/comment-dialog.png"
    stop_all
}

# The Printer setup dialog as it opens.
shoot_printer_setup() {
    local main dialog
    start_program 640 480
    open_from_file_menu r "Printer Setup"
    shoot "$dialog" "$out/printer-setup.png"
    stop_all
}

# Answers the question now open, if it has the title $1, with $2.
answer() {
    [[ $(xdotool getactivewindow getwindowname 2> /dev/null) == "$1" ]] || return 0
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
    sleep 0.5
}

# The 640 form below its menu bar, with the example of the help's section 5.
shoot_help_form() {
    local file=$top/resources/help/form.png main x y w h value
    start_program 640 600
    client_area
    # The menu bar is the top of the client area; the form picture fills the rest.
    local form_top=$((y + h - 442))
    xdotool mousemove $((x + 260)) $((form_top + 45)) click 1
    sleep 0.3
    for value in 40 5 8 0 10 10 1 1 20 5 5 1 10; do
        xdotool key ctrl+a
        xdotool type --delay 20 "$value"
        xdotool key Tab
    done
    xdotool key alt+c
    sleep 0.3
    xdotool key Return
    sleep 0.8
    answer "Other Pay" 0
    answer "Holiday Hours" 0
    answer "Double Time Hours" 1
    sleep 0.5
    w=$((640 - x < 640 ? 640 - x : 640))
    import -window root -crop "${w}x442+${x}+${form_top}" +repage "PNG8:$file"
    echo "$file"
    stop_all
}

shoot_window 640 480
shoot_window 800 600
shoot_window 1024 768
shoot_comment
shoot_printer_setup
shoot_help_form
