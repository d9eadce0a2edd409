#!/usr/bin/env bash
# The installed program. Installs the build into a fresh prefix with
# `cmake --install`, checks what was installed, then starts the installed
# program offscreen from another folder, twice, with the probe loaded into it:
# the start screen must appear and play its two animations from the installed
# data folder, and then, with a file of the same name in the user's data
# folder, from there. The program is ended by its process id each time.
#
#     installed_test.sh BUILD_FOLDER PROBE_FOLDER "PROGRAM;FILES"
set -euo pipefail

build=$1
probe=$2
IFS=';' read -r -a program_files <<< "$3"

work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$work/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" > /dev/null

# Exactly these files are installed, and nothing else of the build.
expected=(bin/suanyuan bin/suanyuan-check-questions share/applications/suanyuan.desktop
          share/metainfo/io.github.suanyuan.suanyuan.metainfo.xml
          share/man/man1/suanyuan.1.gz share/man/man1/suanyuan-check-questions.1.gz share/doc/suanyuan/changelog.gz share/doc/suanyuan/copyright
          share/icons/hicolor/scalable/apps/suanyuan.svg)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/suanyuan.png")
done
for f in "${program_files[@]}"; do
    expected+=("share/suanyuan/$f")
done
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$installed") >&2 || true
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi
[ -x "$prefix/bin/suanyuan" ] || fail "bin/suanyuan is not executable"

# Starts the installed program in the folder $work/elsewhere with the user's
# data folder $1, waits until the probe has reported the start screen, ends
# the program, and leaves the report in $work/report.
start_and_watch() {
    mkdir -p "$work/elsewhere" "$1"
    : > "$work/report"
    (cd "$work/elsewhere" &&
     exec env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$1" \
         QT_PLUGIN_PATH="$probe" QT_QPA_GENERIC_PLUGINS=suanyuanprobe \
         "$prefix/bin/suanyuan" > "$work/report" 2> "$work/errors") &
    pid=$!
    for _ in $(seq 300); do
        # The probe writes a window's whole report at once.
        grep -qx 'shown mathfirst' "$work/report" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$work/errors" >&2
        fail "the installed program ended by itself"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    echo "--- probe report:"
    cat "$work/report"
}

expect_line() {
    grep -qxF "$1" "$work/report" || fail "no line \"$1\" in the probe's report"
}

data=$prefix/share/suanyuan
start_and_watch "$work/empty-user-data"
expect_line "shown mathfirst"
expect_line "movie Gif1 $data/hulu.gif valid"
expect_line "movie Flash1 $data/leaf1.gif valid"

# A teacher's own file of the same name is read in place of the installed one.
own=$work/user-data
mkdir -p "$own/suanyuan"
cp "$data/leaf1.gif" "$own/suanyuan/hulu.gif"
start_and_watch "$own"
expect_line "shown mathfirst"
expect_line "movie Gif1 $own/suanyuan/hulu.gif valid"
expect_line "movie Flash1 $data/leaf1.gif valid"

# The installed checker reads the installed question files as good, finds a
# teacher's copy in her data folder under any letter case, and has its manual
# page, to which the program's page points.
checker=$prefix/bin/suanyuan-check-questions
[ -x "$checker" ] || fail "bin/suanyuan-check-questions is not executable"
"$checker" --help > "$work/help" || fail "the checker's --help did not exit with 0"
grep -q "suanyuan-check-questions FILE" "$work/help" || fail "the checker's --help gives no usage"
said=$(cd "$work/elsewhere" && XDG_DATA_HOME="$work/empty-user-data" \
       "$checker" "$data/paixu.txt" "$data/findnum.txt" "$data/comp4.txt") ||
    fail "the checker finds the installed question files not good"
for f in paixu findnum comp4; do
    grep -qxF "$data/$f.txt: 50 questions, all good." <<< "$said" ||
        fail "the checker does not call the installed $f.txt good: $said"
done
cp "$data/paixu.txt" "$own/suanyuan/PAIXU.TXT"
said=$(XDG_DATA_HOME="$own" "$checker" "$own/suanyuan/PAIXU.TXT") ||
    fail "the checker finds a teacher's copy of paixu.txt not good: $said"
grep -qxF "$own/suanyuan/PAIXU.TXT: the program reads this file." <<< "$said" ||
    fail "the checker does not say that the program reads the teacher's PAIXU.TXT: $said"
status=0
"$checker" "$work/no-such-folder/comp4.txt" > /dev/null || status=$?
[ "$status" = 2 ] || fail "the checker exits with $status, not 2, for a file it cannot read"
gzip -dc "$prefix/share/man/man1/suanyuan-check-questions.1.gz" | grep -q '^\.SH EXIT STATUS' ||
    fail "the checker's manual page is not in place"
gzip -dc "$prefix/share/man/man1/suanyuan.1.gz" | grep -q 'suanyuan\\-check\\-questions (1)' ||
    fail "the program's manual page does not point to the checker's"

echo "installed program: files in place, start screen shown, program files found, checker installed"
