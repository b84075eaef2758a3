#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when all of them are present.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-tidy clang-format clang libclang-rt-14-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev libssl-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core poppler-utils locales-all desktop-file-utils xdg-utils dpkg-dev scdoc
    shared-mime-info libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
