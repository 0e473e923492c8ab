#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds kxb36.exe, kxb36-report.exe and kxb36-progress.exe for 64-bit
# Windows and makes their zip and installer in build-windows/dist. Qt for Windows is built
# once into the cache folder (KXB36_WINDOWS_CACHE, /var/cache/kxb36-windows
# unless set) and reused by every later run.
set -eu
cd "$(dirname "$0")/../.."
cache=${KXB36_WINDOWS_CACHE:-/var/cache/kxb36-windows}
version=$(sed -n 's/^project(kxb36 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

step() {
    step_name=$1
    step_started=$(date +%s)
}
step_done() {
    echo "windows: $step_name took $(($(date +%s) - step_started)) s"
}

step "Qt for Windows (nothing to do when cached)"
mkdir -p "$cache"
sh tools/windows/build-qt.sh "$cache"
step_done

step "the programs"
export KXB36_QT_MINGW="$cache/qt6"
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$cache/qt6" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
cmake --build build-windows
step_done

step "the zip and the installer"
sh tools/windows/package.sh build-windows "$cache/qt6" build-windows/dist "$version"
step_done
