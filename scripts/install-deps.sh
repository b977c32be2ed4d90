#!/usr/bin/env bash
# Installs the Debian 12 packages MarLox needs to build, run, test and benchmark, when missing.
# Usage: scripts/install-deps.sh [--tests]
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libqcustomplot-dev libqcustomplot2.1-qt6
    libxlsxwriter-dev libgsf-1-dev libjpeg-dev zlib1g-dev
    fonts-crosextra-carlito fonts-liberation2
)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(libbenchmark-dev python3-numpy python3-openpyxl python3-xlrd poppler-utils libwmf-bin
              libxml2-utils)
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
