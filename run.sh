#!/usr/bin/env bash
# ./run.sh        installs what is missing, builds, and starts the program
# ./run.sh test   installs what is missing, builds, and runs every test
# ./run.sh package  installs what is missing and builds the Debian package
#                   build-package/suanyuan_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the program needs; the build cuts the program's
# own faces from the Noto faces with python3-fonttools.
packages=(cmake g++ ninja-build ccache lld pkgconf qt6-base-dev libqt6opengl6-dev qt6-multimedia-dev
          qt6-image-formats-plugins libespeak-ng-dev espeak-ng-data python3-fonttools
          fonts-noto-cjk fonts-noto-color-emoji fonts-liberation2 qt6-translations-l10n)
if [ "${1:-}" = "test" ]; then
    # What the tests need besides: GoogleTest, the validators of the desktop
    # entry and the metadata, a sound server, an X server with a window
    # manager and the tools to drive it. Google Benchmark builds the
    # benchmarks, which are run by hand.
    packages+=(libgtest-dev libbenchmark-dev desktop-file-utils appstream
               pulseaudio pulseaudio-utils xvfb xdotool openbox x11-utils)
fi
if [ "${1:-}" = "package" ]; then
    # dpkg-shlibdeps works out the package's library dependencies, and CPack
    # tells the binaries by their type with file.
    packages+=(dpkg-dev file)
fi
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

if [ "${1:-}" = "package" ]; then
    # Debian's own compiler and linker flags (hardening included); only the
    # program and what is installed with it are built.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
              -DSUANYUAN_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
              -DSUANYUAN_CCACHE=OFF -DSUANYUAN_FAST_LINKER=OFF
    cmake --build build-package --target suanyuan
    rm -f build-package/suanyuan_*.deb
    (cd build-package && cpack -G DEB)
    deb=$(ls build-package/suanyuan_*.deb)
    dpkg-deb --info "$deb"
    if command -v lintian > /dev/null; then
        lintian --info "$deb"
    fi
    exit 0
fi

cmake -S . -B build -G Ninja
cmake --build build

if [ "${1:-}" = "test" ]; then
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ctest --test-dir build --output-on-failure
else
    exec ./build/suanyuan
fi
