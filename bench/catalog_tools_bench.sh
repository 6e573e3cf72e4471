#!/usr/bin/env bash
# Times the catalog tools beside xdelta3 and zstd as whole processes; ours include Wine's start-up. Everyone reads from
# the page cache and writes a new file. Our tools flush their output to the disk before they end, so the others are
# followed by `sync FILE` within the measured time. The contenders take turns, and the best run of each counts.
set -euo pipefail
build=$1
runs=5
work=$(mktemp -d "$build/bench/catalogs.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/site"
cd "$work/site"

declare -A seconds kibibytes

# The `wine` command hands a program of the other width to a process that /usr/bin/time does not wait for, and would
# then report the memory of the launcher alone. So each program is started by the loader of its own width.
loader() {
    local header machine
    header=$(od --address-radix n --format u4 --skip-bytes 60 --read-bytes 4 "$1")
    machine=$(od --address-radix n --format x2 --skip-bytes $((header + 4)) --read-bytes 2 "$1")
    case ${machine// /} in
    014c) echo /usr/lib/wine/wine ;;
    8664) echo /usr/lib/wine/wine64 ;;
    *) echo "not a Windows program of a known width: $1" >&2 && return 1 ;;
    esac
}

# measure NAME OUTPUT COMMAND...
measure() {
    rm -f "$2"
    sync --file-system .
    local start=${EPOCHREALTIME/./}
    /usr/bin/time --format %M --output ../peak "${@:3}"
    [[ $3 == /usr/lib/wine/* ]] || sync "$2"
    local spent=$((${EPOCHREALTIME/./} - start))
    ((spent >= ${seconds[$1]:-spent + 1})) || seconds[$1]=$spent
    kibibytes[$1]=$(<../peak)
}

# report WHAT FIGURE UNIT [AT MOST], laid out like measure.h; the figures are awk expressions.
report() {
    awk -v what="$1" -v unit="$3" "BEGIN {
        printf \"%-62s %10.2f %-4s\", what, $2, unit
        ${4:+printf \" target <= %8.2f  %s\", $4, ($2 <= $4 ? \"met\" : \"MISSED\")}
        print \"\" }"
}

# compare JOB RIVAL LIMIT
compare() {
    report "$layout: $1 ($((seconds[$1] / 1000)) ms) over ${2% -*} ($((seconds[$2] / 1000)) ms)" \
        "${seconds[$1]} / ${seconds[$2]}" x "$3"
}

# compare_memory JOB REPORT
# The allowance is the stored blocks, three times the largest entry and 96 MiB; nothing is added for the keyword table.
compare_memory() {
    local blocks largest
    blocks=$(iconv --from-code UTF-16 "$2" |
        awk -F '[(/]' '/\.(DDS|BMP) \(/ { sum += $2 - $3 / 128 * 4 } END { printf "%d", sum }')
    largest=$(od --address-radix n --format d4 --skip-bytes 544 --read-bytes 4 packed.cct)
    report "$layout: peak memory when $1" "${kibibytes[$1]} / 1024" MiB "($blocks + 3 * $largest) / 1048576 + 96"
}

# Only the header's flags may differ.
check_rebuilt() {
    cmp --bytes 10 Game.CAT new/Game.CAT
    cmp --ignore-initial 11 Game.CAT new/Game.CAT
}

printf '[Sarnwick]\r\nSrcFilename=old\\Game.CAT\r\nDstFilename=new\\Game.CAT\r\nPatchFilename=patch.pat\r\n' >make.ini
printf '[Action]\r\nCompressFile=1\r\n[Dellmoor]\r\nSrcFilename=new\\Game.CAT\r\nDstFilename=packed.cct\r\n' >pack.ini
width=$(loader "$build/dist/util/Sarnwick.exe")
sarnwick=("$width" "$build/dist/util/Sarnwick.exe")
dellmoor=("$width" "$build/dist/util/Dellmoor.exe")

for layout in plain protected; do
    wine "$build/bench/support/bench_catalogs.exe" ${layout#plain}
    seconds=()
    for ((run = 0; run < runs; ++run)); do
        measure "making a patch" patch.pat "${sarnwick[@]}" make.ini
        measure "xdelta3 -e" patch.vcdiff xdelta3 -e -s old/Game.CAT new/Game.CAT patch.vcdiff
        # With a second name for the old catalog, replacing it frees no blocks, which the others need not do either.
        ln --force old/Game.CAT Game.CAT
        measure "applying a patch" none "${sarnwick[@]}" patch.pat
        check_rebuilt
        measure "xdelta3 -d" Game.CAT xdelta3 -d -s old/Game.CAT patch.vcdiff Game.CAT
        measure compressing packed.cct "${dellmoor[@]}" -c:pack.ini -k:1
        measure "zstd -3" packed.zst zstd -q -3 --single-thread new/Game.CAT -o packed.zst
        measure expanding Game.CAT "${dellmoor[@]}" -d:packed.cct -k:1
        check_rebuilt
        measure "zstd -d" Game.CAT zstd -q -d packed.zst -o Game.CAT
    done
    compare "making a patch" "xdelta3 -e" 1
    compare "applying a patch" "xdelta3 -d" 1
    compare compressing "zstd -3" 1
    compare expanding "zstd -d" 2

    compare_memory "making a patch" patch.out
    compare_memory "applying a patch" patch.out
    compare_memory compressing packed.out
    compare_memory expanding packed.out
    for file in Game.CAT patch.pat patch.vcdiff packed.cct packed.zst; do
        report "$layout: size of $file" "$(stat --format %s $file) / 1e6" MB
    done
done
