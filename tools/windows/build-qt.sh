#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Debian's own Qt 6 base source for 64-bit Windows, as DLLs, into the
# cache folder given as $1. It runs once: a later call finds the finished
# build and returns at once.
set -eu
cache=$1
prefix=$cache/qt6
toolchain=$(cd "$(dirname "$0")" && pwd)/mingw-w64.cmake
# The last file written tells that the build is whole.
[ -f "$prefix/licences/qt-source-and-configure-line.txt" ] && exit 0

work=$cache/qt6-work
# Core, Gui, Widgets and Test with the Windows platform plugin, and the image,
# font and text libraries bundled. Debian's repacked source lacks the tablet
# header, so tablet events are left out.
options="-prefix $prefix -release -shared -xplatform win32-g++ -qt-host-path /usr
 -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
 -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-tabletevent
 -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz"
cmake_options="-G Ninja -DCMAKE_TOOLCHAIN_FILE=$toolchain
 -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
# A build cut off part-way (the machine stopped while it ran) goes on where it
# stopped; one that cannot is made afresh.
if [ -f "$work/build/build.ninja" ] && cmake --build "$work/build" --parallel; then
    source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
else
    rm -rf "$work" "$prefix"
    mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d" "$work/source" "$work/build"

    # Source lines of the machine's own Debian mirrors, in a list of this build's
    # own: the system's apt configuration and package lists stay as they were.
    : > "$work/apt/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list > "$work/apt/sources.list"
    fi
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        sed 's/^Types:.*$/Types: deb-src/' "$list" > "$work/apt/sources.list.d/$(basename "$list")"
    done
    apt_own="-o Dir::Etc::SourceList=$work/apt/sources.list
             -o Dir::Etc::SourceParts=$work/apt/sources.list.d
             -o Dir::State::Lists=$work/apt/lists
             -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
             -o APT::Sandbox::User=root"
    # shellcheck disable=SC2086
    apt-get $apt_own update
    # Unpacking applies Debian's patches, its security fixes among them.
    # shellcheck disable=SC2086
    (cd "$work/source" && apt-get $apt_own source qt6-base)
    source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    # shellcheck disable=SC2086
    (cd "$work/build" && "$source/configure" $options -- $cmake_options)
    cmake --build "$work/build" --parallel
fi
version=$(cd "$source" && dpkg-parsechangelog -S Version)
cmake --install "$work/build"

# What the Windows packages' licence notices name: Qt's licences, Debian's
# copyright file of the source, and the notices of the libraries bundled in
# the DLLs.
mkdir -p "$prefix/licences/3rdparty"
cp "$source/LICENSES/LGPL-3.0-only.txt" "$source/LICENSES/GPL-3.0-only.txt" \
   "$source/LICENSES/GPL-2.0-only.txt" "$prefix/licences/"
cp "$source/debian/copyright" "$prefix/licences/debian-copyright.txt"
for library in zlib pcre2 libpng libjpeg freetype harfbuzz-ng md4c double-conversion \
               tinycbor easing sha3 blake2 rfc6234 md5 forkfd; do
    mkdir -p "$prefix/licences/3rdparty/$library"
    find "$source/src/3rdparty/$library" -maxdepth 1 -type f \
        \( -iname '*licen*' -o -iname 'copying*' -o -name qt_attribution.json \) \
        -exec cp {} "$prefix/licences/3rdparty/$library/" \;
done
{
    echo "Debian source package: qt6-base $version"
    echo "configure $options" | tr -s ' \n' ' '
    echo
    echo "CMake: $cmake_options" | tr -s ' \n' ' ' \
        | sed "s|$toolchain|tools/windows/mingw-w64.cmake (in the KXB36 source)|"
    echo
} > "$prefix/licences/qt-source-and-configure-line.txt"
rm -rf "$work"
