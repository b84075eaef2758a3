#!/bin/sh
# A payroll book is known by its content as our type, whatever its name,
# while any other SQLite file stays SQLite's: the check builds a MIME
# database of the desktop's types and ours, and asks GIO what a fresh book
# and the same file without our application id are. It is skipped (77)
# where shared-mime-info's database or GIO is missing.
# usage: book-type.sh PACKAGING_DIR QUORVEL_CLI
set -eu
packaging=$1
cli=$2
shared=/usr/share/mime/packages/freedesktop.org.xml
for tool in update-mime-database gio; do
    command -v "$tool" > /dev/null || { echo "no $tool: skipped"; exit 77; }
done
[ -f "$shared" ] || { echo "no $shared: skipped"; exit 77; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/mime/packages" "$root/files"
cp "$shared" "$packaging/com.example.Quorvel95.PayRun.mime.xml" "$root/mime/packages/"
XDG_DATA_DIRS=$root update-mime-database "$root/mime"

files=$root/files
"$cli" book new "$files/fresh" --company "Example Works"
cp "$files/fresh" "$files/Example Works.qbook"
cp "$files/fresh" "$files/other"
# The application id, big-endian at offset 68, cleared: SQLite's own file.
printf '\000\000\000\000' | dd of="$files/other" bs=1 seek=68 conv=notrunc 2> /dev/null
cp "$files/other" "$files/other.sqlite3"

status=0
expect() {
    type=$(XDG_DATA_HOME=$root XDG_DATA_DIRS=$root gio info -a standard::content-type \
        "$files/$1" | sed -n 's/.*standard::content-type: //p')
    if [ "$type" != "$2" ]; then
        echo "\"$1\" is $type, not $2" >&2
        status=1
    fi
}
expect fresh application/x-quorvel-book
expect "Example Works.qbook" application/x-quorvel-book
expect other application/vnd.sqlite3
expect other.sqlite3 application/vnd.sqlite3
exit $status
