#!/usr/bin/env bash
# Builds the release twice from the same commit, as two people would: in folders whose paths
# differ in length, at different times, under different umasks and time zones; then compares
# every file, and names those that differ.
#   release_test.sh SOURCE_REPOSITORY
set -euo pipefail
source=$(realpath "$1")
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
first=$top/a
second=$top/a-folder-with-a-much-longer-name/b
git clone -q "$source" "$first"
git clone -q "$source" "$second"

started=$SECONDS
(cd "$first" && umask 022 && TZ=UTC LC_ALL=C.UTF-8 bash scripts/release.sh "$top/first" >/dev/null)
echo "release_test: the first build took $((SECONDS - started)) s"
sleep 2  # a later time, to the second, whatever the build's speed
(cd "$second" && umask 002 && TZ=Pacific/Auckland LC_ALL=C \
    bash scripts/release.sh "$top/second" >/dev/null)

status=0
while read -r sum name; do
    name=${name#\*}
    if [ ! -f "$top/second/$name" ]; then
        echo "release_test: $name is only in the first build"
        status=1
    elif [ "$(sha256sum <"$top/second/$name" | cut -d' ' -f1)" != "$sum" ]; then
        echo "release_test: $name differs between the builds"
        cmp -l "$top/first/$name" "$top/second/$name" | head -n 5 || true
        status=1
    fi
done <"$top/first/SHA256SUMS"
if ! cmp -s "$top/first/SHA256SUMS" "$top/second/SHA256SUMS"; then
    echo "release_test: the two SHA256SUMS differ"
    status=1
fi
[ $status -eq 0 ] && echo "release_test: $(wc -l <"$top/first/SHA256SUMS") files, the same bytes"
exit $status
