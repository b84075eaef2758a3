#!/usr/bin/env bash
# Screenshots of the real main window at the three form sizes, each on a
# virtual X screen of that width with openbox as window manager:
#   docs/screenshots/quorvel-640.png, -800.png, -1024.png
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

shoot() {
    local width=$1 height=$2 file=$out/quorvel-$1.png
    local display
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

    local welcome main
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
    if ! main=$(wait_for 150 visible_window "QUORVEL 95"); then
        echo "screenshots: the main window did not appear at ${width}x${height}" >&2
        return 1
    fi
    xdotool windowactivate --sync "$main" > /dev/null 2>&1 || true
    sleep 1

    # The whole screen, cut to the window with its frame and title bar.
    local frame x y w h
    frame=$(xwininfo -id "$main")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$frame")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$frame")
    w=$(awk '/Width:/ {print $2}' <<< "$frame")
    h=$(awk '/Height:/ {print $2}' <<< "$frame")
    local extents fl fr ft fb
    extents=$(xprop -id "$main" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.*= *//p' | tr -d ',') || true
    read -r fl fr ft fb <<< "$extents" || true
    x=$((x - ${fl:-0})) y=$((y - ${ft:-0}))
    w=$((w + ${fl:-0} + ${fr:-0})) h=$((h + ${ft:-0} + ${fb:-0}))
    ((x < 0)) && w=$((w + x)) && x=0
    ((y < 0)) && h=$((h + y)) && y=0
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
    echo "$file (window ${w}x${h} at $x,$y)"
    stop_all
}

shoot 640 480
shoot 800 600
shoot 1024 768
