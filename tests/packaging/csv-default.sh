#!/bin/sh
# Installing the pay run must not make it the desktop's program for CSV
# files. With no default set, a desktop database lists a type's programs in
# desktop-id order and xdg-mime takes the first, so the check builds such a
# database from our entries and a spreadsheet's whose id sorts after ours,
# and asks it for the default.
# usage: csv-default.sh PACKAGING_DIR
set -eu
packaging=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
apps=$root/data/applications
mkdir -p "$apps" "$root/config"
cp "$packaging"/*.desktop "$apps"/
cat > "$apps/org.example.Spreadsheet.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Spreadsheet
Exec=spreadsheet %U
MimeType=text/csv;
ENTRY
for entry in "$apps"/*.desktop; do desktop-file-validate "$entry"; done
update-desktop-database "$apps"
default=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$root/data" \
    XDG_DATA_DIRS="$root/data" XDG_CONFIG_HOME="$root/config" XDG_CONFIG_DIRS="$root/config" \
    xdg-mime query default text/csv)
if [ "$default" != org.example.Spreadsheet.desktop ]; then
    echo "the default for text/csv is \"$default\", not the spreadsheet's" >&2
    exit 1
fi
