#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/spdx on a small tree outside git: the identifier goes first in each
# source file's own comment form, after a #! line, not into data; scripts stay
# executable; a second run and --check find nothing left to do.
set -eu
spdx=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tree/src" "$tree/build/x"
printf 'int main() {}\n' >"$tree/src/main.cpp"
: >"$tree/src/empty.h"
printf '#!/bin/sh\necho hi\n' >"$tree/run"
chmod 755 "$tree/run"
printf 'project(x)\n' >"$tree/CMakeLists.txt"
printf '<?xml version="1.0"?>\n<component/>\n' >"$tree/app.metainfo.xml"
printf '.TH X 1\n' >"$tree/x.1"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint x;\n' >"$tree/src/done.h"
printf '1^2^3\r\n' >"$tree/data.log"
printf 'int y;\n' >"$tree/build/x/generated.cpp"

sh "$spdx" --check "$tree" >/dev/null && fail "--check passed a tree without identifiers"
sh "$spdx" "$tree" >/dev/null

id="SPDX-License-Identifier: GPL-3.0-or-later"
expect() {
    [ "$(cat "$tree/$1")" = "$(printf "$2")" ] || fail "$1 holds: $(cat "$tree/$1")"
}
expect src/main.cpp "// $id\nint main() {}"
expect src/empty.h "// $id"
expect run "#!/bin/sh\n# $id\necho hi"
expect CMakeLists.txt "# $id\nproject(x)"
expect app.metainfo.xml "<?xml version=\"1.0\"?>\n<component/>"
expect x.1 ".\\\\\" $id\n.TH X 1"
expect src/done.h "// $id\nint x;"
expect data.log "1^2^3\r"
expect build/x/generated.cpp "int y;"
[ -x "$tree/run" ] || fail "run is no longer executable"

[ -z "$(sh "$spdx" "$tree")" ] || fail "a second run changed something"
sh "$spdx" --check "$tree" || fail "--check fails after the run"
echo "PASS"
