#!/usr/bin/env bash
# Makes the icon's other forms from its one source, resources/kvintra-32.png (32 × 32,
# 32-bit colour): the Windows icon resources/kvintra.ico, holding that one image, and
# src/ui/AppIconPixels.h, its pixels for the window, so that no image decoder has to be
# loaded at start-up. Run it after changing the PNG; the tests check that all three agree.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh imagemagick
png=resources/kvintra-32.png
convert "$png" -define icon:auto-resize=32 resources/kvintra.ico

{
    echo '#pragma once'
    echo "// Made by scripts/icon.sh from $png: 32 × 32 pixels, RGBA, 8 bits"
    echo '// each, row by row. Do not edit; change the PNG and run the script.'
    echo
    echo '#include <array>'
    echo
    echo 'namespace kvintra::qt {'
    echo
    echo 'inline constexpr int kAppIconSize = 32;'
    echo '// clang-format off'
    echo 'inline constexpr std::array<unsigned char, 32 * 32 * 4> kAppIconPixels = {'
    convert "$png" -depth 8 rgba:- | od -An -v -tu1 -w16 |
        sed -E 's/^ +//; s/ +/, /g; s/^/    /; s/$/,/'
    echo '};'
    echo '// clang-format on'
    echo
    echo '}  // namespace kvintra::qt'
} >src/ui/AppIconPixels.h
echo "icon: resources/kvintra.ico and src/ui/AppIconPixels.h made from $png"
