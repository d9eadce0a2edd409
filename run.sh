#!/usr/bin/env bash
# ./run.sh        installs what is missing, builds, and starts the program
# ./run.sh test   installs what is missing, builds, and runs every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ ninja-build ccache lld qt6-base-dev libqt6opengl6-dev qt6-multimedia-dev
          qt6-image-formats-plugins libgtest-dev libbenchmark-dev
          fonts-noto-cjk fonts-noto-color-emoji fonts-liberation2
          pulseaudio pulseaudio-utils xvfb xdotool)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja
cmake --build build

if [ "${1:-}" = "test" ]; then
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ctest --test-dir build --output-on-failure
else
    exec ./build/suanyuan
fi
