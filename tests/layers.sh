#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the code, checked on every include:
#   app -> ui -> records -> drill, report -> records -> drill,
#   launcher -> records -> drill, and ui, report and launcher -> common,
# where records stands for lines/, files/, pupils/, log/ and practice/; an
# include that runs against an arrow, or between folders that do not depend
# on each other, fails. drill/, common/, records/ and report/ are built
# without Qt Widgets and Qt Gui: none of their files may include a header of
# either.
#
#   sh tests/layers.sh SOURCE_DIR QT_INCLUDE_DIRS (joined by ":")
set -eu
root=$1
qt_dirs=$2

may_include() {
    case $1 in
    drill) echo "drill" ;;
    common) echo "common" ;;
    lines | files | pupils | log | practice) echo "lines files pupils log practice drill" ;;
    report) echo "report lines files pupils log practice drill common" ;;
    launcher) echo "launcher lines files pupils log practice drill common" ;;
    ui) echo "ui lines files pupils log practice drill common" ;;
    app) echo "app ui lines files pupils log practice drill common" ;;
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

for folder in drill common lines files pupils log practice report launcher ui app; do
    allowed=$(may_include $folder)
    for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
        [ -e "$file" ] || continue
        name=${file#"$root/"}
        for used in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*\)/.*|\1|p' "$file"); do
            case " $allowed " in
            *" $used "*) ;;
            *) fault "$name includes from $used/, which $folder/ may not use" ;;
            esac
        done
        case $folder in drill | common | lines | files | pupils | log | practice | report) ;; *) continue ;; esac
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

[ "$faults" -eq 0 ] || exit 1
echo "layers: every include runs down the layers"
