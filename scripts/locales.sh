#!/usr/bin/env bash
# Generates the given locales (e.g. sv_SE.UTF-8) where the machine lacks them, as root or
# with sudo; nothing happens when all are present.
#   scripts/locales.sh LOCALE ...
set -euo pipefail

missing=()
for locale in "$@"; do
    # locale -a writes "sv_SE.utf8" for sv_SE.UTF-8.
    short="${locale%%.*}.$(echo "${locale#*.}" | tr '[:upper:]' '[:lower:]' | tr -d -)"
    locale -a 2>/dev/null | grep -qx "$short" || missing+=("$locale")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Generating the locales ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
for locale in "${missing[@]}"; do
    "${sudo[@]}" sed -i -E "s/^# *(${locale//./\\.} )/\\1/" /etc/locale.gen
done
"${sudo[@]}" locale-gen
