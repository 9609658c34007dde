#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need, and only those
# that are missing. Safe to run again and again. Given package names, it sees to those
# instead (`make fuzz` asks for its compiler this way).
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6
    libgtest-dev libbenchmark-dev
    fonts-ipafont-gothic fonts-ipafont-mincho
    libgl-dev libxcb1-dev
)
if [ $# -gt 0 ]; then
    packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything needed is installed"
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done"
