#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the code, checked on every include. Each folder is one library
# and one layer; from the bottom up, the arrows that may run between them:
#
#   drill     (the batch's rules)          -> nothing
#   common    (what both programs share)   -> nothing
#   lines     (the records' lines)         -> drill
#   files     (files on disk)              -> lines
#   pupils    (the pupils, the class list) -> files, lines
#   log       (writing the records)        -> files, lines, drill
#   practice  (focused practice)           -> pupils, files, lines, drill
#   report    (kxb36-report)               -> practice, pupils, files, lines, common
#   launcher  (kxb36-progress)             -> log, lines, common
#   ui        (the windows)                -> practice, log, pupils, files, lines, drill, common
#   app       (the program's entry)        -> ui, practice, common
#
# Fails on:
# - an include from a folder along no arrow of the list; a folder may point
#   only at folders below it in the list, so that no two include each other;
# - a folder of C++ code that is not in the list (tests/ and bench/ aside);
# - files that include each other in a circle, directly or through others (a
#   header and the .cpp files that define what it declares count as one);
# - in a folder built without Qt Widgets and Qt Gui (all but launcher, ui and
#   app), an include of a header of either;
# - the layout table (the "## Layout of the code" section of docs/developing.md) not
#   saying the same: a row per folder with the folders it may include, and
#   every file of each folder named.
#
#   sh tests/layers.sh SOURCE_DIR QT_INCLUDE_DIRS (joined by ":")
set -eu
root=$1
qt_dirs=$2
layout_doc=docs/developing.md
layout_section="## Layout of the code"

layers="drill common lines files pupils log practice report launcher ui app"
# Folders of code that are no layer: they may include any.
outside_layers="tests bench"
with_windows="launcher ui app"

may_include() {
    case $1 in
    drill) echo "" ;;
    common) echo "" ;;
    lines) echo "drill" ;;
    files) echo "lines" ;;
    pupils) echo "files lines" ;;
    log) echo "files lines drill" ;;
    practice) echo "pupils files lines drill" ;;
    report) echo "practice pupils files lines common" ;;
    launcher) echo "log lines common" ;;
    ui) echo "practice log pupils files lines drill common" ;;
    app) echo "ui practice common" ;;
    *) return 1 ;;
    esac
}

# The folders of Qt's window and drawing headers.
window_dirs=""
old_ifs=$IFS
IFS=:
for dir in $qt_dirs; do
    case $dir in */QtWidgets | */QtGui) window_dirs="$window_dirs $dir" ;; esac
done
IFS=$old_ifs
[ -n "$window_dirs" ] || { echo "layers: no Qt Widgets headers found in $qt_dirs" >&2; exit 1; }

faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}

contains() {
    case " $1 " in *" $2 "*) return 0 ;; esac
    return 1
}

# The list itself runs down: each folder points only at folders before it.
below=""
for folder in $layers; do
    for used in $(may_include "$folder"); do
        contains "$below" "$used" || fault "layers.sh: $folder/ may include $used/, which is not below it"
    done
    below="$below $folder"
done

# Every folder of C++ code is a layer, or named as none.
for dir in "$root"/*/; do
    folder=$(basename "$dir")
    [ -e "$dir/CMakeCache.txt" ] && continue # a build folder
    ls "$dir" | grep -q '\.\(h\|cpp\)$' || continue
    contains "$layers $outside_layers" "$folder" || fault "$folder/ holds code but is in no layer of layers.sh"
done

# The includes of the code's own headers in a file, as folder/Name.
project_includes() {
    sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*/[A-Za-z0-9_]*\)\.h".*|\1|p' "$1"
}

# What a file belongs to: its header and the .cpp files beside it that
# define what the header declares (NativeFile.h, NativeFile.cpp,
# NativeFilePosix.cpp; MainWindowBatch.cpp with MainWindow.h, which it
# includes first).
unit_of() {
    folder=${1%%/*}
    name=${1#*/}
    stem=${name%.*}
    case $name in *.h)
        echo "$folder/$stem"
        return
        ;;
    esac
    base=$stem
    case $stem in *Posix) base=${stem%Posix} ;; *Windows) base=${stem%Windows} ;; esac
    if [ -e "$root/$folder/$base.h" ]; then
        echo "$folder/$base"
    elif [ "$stem" != main ] && first=$(project_includes "$root/$1" | head -n 1) && [ -n "$first" ]; then
        echo "$first"
    else
        echo "$folder/$stem"
    fi
}

pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
for folder in $layers; do
    allowed="$folder $(may_include "$folder")"
    for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
        [ -e "$file" ] || continue
        name=${file#"$root/"}
        unit=$(unit_of "$name")
        echo "$unit $unit" >> "$pairs"
        for used in $(project_includes "$file"); do
            echo "$unit $used" >> "$pairs"
        done
        for used in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*\)/.*|\1|p' "$file"); do
            contains "$allowed" "$used" || fault "$name includes from $used/, which $folder/ may not use"
        done
        contains "$with_windows" "$folder" && continue
        for header in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*|\1|p' "$file"); do
            case $header in
            QtWidgets/* | QtGui/*)
                fault "$name includes <$header>, a window header"
                continue
                ;;
            esac
            for dir in $window_dirs; do
                [ -e "$dir/$header" ] && fault "$name includes <$header>, a window header"
            done
        done
    done
done

# tsort names the files of each circle it finds, one a line.
if ! circle=$(tsort < "$pairs" 2>&1 >/dev/null); then
    fault "files that include each other in a circle:
$(printf '%s\n' "$circle" | sed -n 's|^tsort: \([a-z]*/[A-Za-z0-9_]*\)$|    \1|p')"
fi

# The layout table: the section of the document, up to the next heading.
layout=$(sed -n "/^$layout_section\$/,/^## /p" "$root/$layout_doc")
[ -n "$layout" ] || fault "$layout_doc has no section \"$layout_section\""
for folder in $layers; do
    row=$(printf '%s\n' "$layout" | grep "^| \`$folder/\` |" || true)
    if [ -z "$row" ]; then
        fault "$layout_doc: the layout table has no row for $folder/"
        continue
    fi
    # Its last column: the folders it may include, as `name/`.
    listed=$(printf '%s\n' "$row" | sed 's/|[[:space:]]*$//; s/.*|//' | grep -o '`[a-z]*/`' | tr -d '`/' | sort | tr '\n' ' ')
    expected=$(for used in $(may_include "$folder"); do echo "$used"; done | sort | tr '\n' ' ')
    [ "$listed" = "$expected" ] \
        || fault "$layout_doc: $folder/ may include \"$expected\" as layers.sh says, but its row says \"$listed\""
    for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
        [ -e "$file" ] || continue
        name=${file#"$root/"}
        stem=${name%.*}
        printf '%s\n' "$layout" | grep -Eq "\`$stem(\.h|\.cpp)?\`" \
            || fault "$layout_doc: the layout table names no $name"
    done
done

[ "$faults" -eq 0 ] || exit 1
echo "layers: every include runs down the layers, in no circle, as $layout_doc's layout table says"
