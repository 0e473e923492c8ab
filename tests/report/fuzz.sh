#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short, repeatable libFuzzer run over the report's reading and writing,
# with address and undefined-behaviour checks, seeded with the fixtures.
#   tests/report/fuzz.sh BUILD_DIR [RUNS]
# The same runs each time: a fixed seed and a fresh copy of the fixtures as
# the corpus. Exits 77 (skipped) where clang or its libFuzzer is not installed.
set -eu
build=$(cd "$1" && pwd)
runs=${2:-1200}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

command -v clang++ >/dev/null 2>&1 || { echo "clang++ is not installed"; exit 77; }
work="$build/report-fuzz"
rm -rf "$work/corpus"
mkdir -p "$work/corpus"
cp "$here"/*.log "$here"/*.facts "$work/corpus/"

# One compiler per source, side by side: the sanitizers make each slow.
flags="-std=c++20 -gline-tables-only -O1 -fPIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
sources="$here/fuzz_report.cpp $root/lines/LogRecord.cpp $root/lines/FactRecord.cpp $root/lines/LineCodec.cpp $root/common/Language.cpp
         $root/report/LogReader.cpp $root/report/Progress.cpp $root/report/Page.cpp
         $root/report/Chart.cpp $root/report/FactFigures.cpp $root/report/FactRows.cpp
         $root/report/FactSections.cpp $root/report/HeatMap.cpp $root/report/Overview.cpp
         $root/report/Csv.cpp $root/report/FactGrid.cpp $root/report/GroupFigures.cpp
         $root/report/Markup.cpp $root/report/PageFigures.cpp $root/report/PupilFigures.cpp
         $root/report/Trend.cpp $root/report/TrendSection.cpp
         $root/practice/FactHistory.cpp $root/pupils/PupilKey.cpp $root/practice/CheckBatch.cpp
         $root/files/NativeFile.cpp $root/files/NativeFilePosix.cpp $root/files/FileErrors.cpp
         $root/pupils/ClassList.cpp $root/files/TeacherFiles.cpp $root/files/TeacherFolderRules.cpp
         $root/files/NativeFileTrustPosix.cpp"
qt_flags=$(pkg-config --cflags Qt6Core)
: > "$work/build.log"
built=yes
pids=""
for source in $sources; do
    object="$work/$(basename "$source" .cpp).o"
    clang++ $flags -I"$root" $qt_flags -c "$source" -o "$object" 2>> "$work/build.log" &
    pids="$pids $!"
done
for pid in $pids; do
    wait "$pid" || built=no
done
objects=$(for source in $sources; do echo "$work/$(basename "$source" .cpp).o"; done)
if [ "$built" = no ] || ! clang++ -fsanitize=fuzzer,address,undefined $objects $(pkg-config --libs Qt6Core) \
        -o "$work/fuzz_report" 2>> "$work/build.log"; then
    if grep -q "libclang_rt.fuzzer\|cannot find -l\|unsupported option" "$work/build.log"; then
        cat "$work/build.log"
        echo "clang's libFuzzer is not installed"
        exit 77
    fi
    cat "$work/build.log"
    exit 1
fi

cd "$work"
exec ./fuzz_report -seed=36 -runs="$runs" -max_total_time=40 -max_len=16384 -rss_limit_mb=2048 \
    -print_final_stats=1 corpus
