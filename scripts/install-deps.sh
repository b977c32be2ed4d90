#!/usr/bin/env bash
# Installs the Debian 12 packages MarLox needs to build, run, test and benchmark, when missing.
# Packages come without their recommendations, so every one needed at run time is listed here,
# fonts and data included.
# Usage: scripts/install-deps.sh [--tests]
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libqcustomplot-dev libqcustomplot2.1-qt6
    libgsf-1-dev libjpeg-dev zlib1g-dev
    # CUPS, which takes the printed documents; Qt's printing brings its library (libcups2).
    libcups2-dev
    # Calibri's and Arial's metric twins, for the program's own texts.
    fonts-crosextra-carlito fonts-liberation2
    # The shell that opens the help page and the web pages.
    xdg-utils
)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(
        libbenchmark-dev
        # The formatting check of the test command (clang-format 14).
        clang-format
        # Readers of the saved files: /usr/bin/python3 with openpyxl (.xlsx), xlrd (.xls) and
        # its own csv module; poppler (PDF); libwmf (WMF), which needs the URW base-35 fonts;
        # rsvg-convert (SVG); LibreOffice Draw (EMF); xmllint (the help page).
        python3 python3-numpy python3-openpyxl python3-xlrd
        poppler-utils libwmf-bin fonts-urw-base35 librsvg2-bin libreoffice-draw-nogui
        libxml2-utils
        # A private print queue for the printing tests (never the system's).
        cups-daemon cups-client
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
