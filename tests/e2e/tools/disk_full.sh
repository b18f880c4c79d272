#!/usr/bin/env bash
# Installs onto full disks: small tmpfs file systems mounted here (so root
# only), holding the editor's executable and the separate files. Prints what
# xq32 said and whether the files stayed as they were.
# usage: disk_full.sh XQ32 MKEDITOR DIR
set -u
xq32=$1 mkeditor=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir/mnt"
mnt=$dir/mnt
cd "$dir"
trap 'cd /; mountpoint -q "$mnt" && umount "$mnt"' EXIT
printf 'config\n    TabWidth = 4\nendconfig\nproc Main()\n    Toggle(Insert)\nend\n' > my.ui

# 600 KB of executable on a 1 MB disk: its replacement does not fit.
mount -t tmpfs -o size=1m tmpfs "$mnt" || exit 1
"$mkeditor" "$mnt/orne32.exe" --before 300000 --after 300000
chmod 755 "$mnt/orne32.exe" && cp -p "$mnt/orne32.exe" orig.exe
echo "== burn-in, disk full"
"$xq32" -q -! -b"$mnt/orne32.exe" my.ui; echo "exit $?"
cmp orig.exe "$mnt/orne32.exe" && echo "executable unchanged"
echo "files: $(ls -A "$mnt" | tr '\n' ' ')"

# The separate files on a disk with no room at all: the old interface file
# stays whole.
printf 'old interface' > "$mnt/ornui.dat"
head -c 2000000 /dev/zero > "$mnt/filler" 2>/dev/null
echo "== separate files, disk full"
"$xq32" -q -s"$mnt/" my.ui; echo "exit $?"
echo "interface file: $(cat "$mnt/ornui.dat")"
echo "files: $(ls -A "$mnt" | tr '\n' ' ')"
umount "$mnt"

# A disk with room for no further file: no work file can be made.
mount -t tmpfs -o size=1m,nr_inodes=2 tmpfs "$mnt" || exit 1
cp -p orig.exe "$mnt/orne32.exe"
echo "== burn-in, no file left to make"
"$xq32" -q -! -b"$mnt/orne32.exe" my.ui; echo "exit $?"
cmp orig.exe "$mnt/orne32.exe" && echo "executable unchanged"
echo "files: $(ls -A "$mnt" | tr '\n' ' ')"
