#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the cross-built Windows programs with everything they need into
# one folder, then makes the zip and the installer of it.
# Usage: package.sh BUILD_FOLDER QT_FOLDER OUTPUT_FOLDER VERSION
set -eu
build=$1 qt=$2 version=$4
out=$(mkdir -p "$3" && cd "$3" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
stage=$out/KXB36
rm -rf "$stage"
mkdir -p "$out"
cmake --install "$build" --prefix "$stage"

# Every DLL the programs and plugins load that is not part of Windows,
# followed from one DLL to the next: Qt's, and the compiler's runtime.
runtime=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-gcc-posix -dumpversion)
search="$qt/bin $runtime /usr/x86_64-w64-mingw32/lib"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
gathered=""
while :; do
    needed=$(find "$stage" -iname '*.exe' -o -iname '*.dll' | while read -r file; do
        x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'
    done | sort -u)
    added=no
    for dll in $needed; do
        [ -e "$stage/$dll" ] && continue
        for folder in $search; do
            if [ -e "$folder/$dll" ]; then
                cp "$folder/$dll" "$stage/"
                added=yes
                gathered="$gathered $dll"
                break
            fi
        done
    done
    [ "$added" = no ] && break
done
echo "DLLs gathered:$gathered"

# Qt's own texts (its buttons' "Yes" and "No") in the program's languages.
for language in de es fr nl; do
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
done

# The licences the notice names.
mkdir -p "$stage/licences/qt" "$stage/licences/mingw"
cp -r "$qt/licences/." "$stage/licences/qt/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/mingw/gcc-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw/mingw-w64-copyright.txt"
# Without their debugging symbols, which pupils never need.
find "$stage" -iname "*.exe" -o -iname "*.dll" | xargs x86_64-w64-mingw32-strip --strip-unneeded

zip_file=$out/KXB36-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$out" && zip -q -r -9 -X "$zip_file" KXB36)

# The uninstaller removes exactly the files installed, and their folders.
files=$out/uninstall-files.nsh
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort \
    | sed 's|^\(.*\)$|  Delete "$INSTDIR\\\1"|') > "$files"
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r \
    | sed 's|^\(.*\)$|  RMDir "$INSTDIR\\\1"|') >> "$files"
installer=$out/KXB36-$version-setup.exe
makensis -V2 -DSTAGE="$stage" -DICON="$source/packaging/windows/kxb36.ico" \
    -DFILES="$files" -DVERSION="$version" -DOUTFILE="$installer" \
    "$source/packaging/windows/kxb36.nsi"
ls -l "$zip_file" "$installer"
