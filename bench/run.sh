#!/usr/bin/env bash
# Builds the calendar as released (into build-bench/) with a bare Qt window
# of the same size as the yardstick, and prints each figure as the median
# of several runs beside its target. Everything runs on private Xvfb
# displays. BENCH_LONG=1 makes the memory-growth run 10 minutes, not 2.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages
dir=build-bench
cmake -S bench -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null || die "cmake configure failed in $dir"
cmake --build "$dir" --parallel "$(nproc)" --target vinterluge bare bench_click firstframe >/dev/null \
    || die "build failed in $dir"
app=$PWD/$dir/vinterluge/app/vinterluge
bare=$PWD/$dir/bare
runs=${BENCH_RUNS:-5}
long=$([ "${BENCH_LONG:-0}" = 1 ] && echo 600 || echo 120)
hz=$(getconf CLK_TCK)

tmp=$(mktemp -d)
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"; }
trap cleanup EXIT

# new_display: starts an Xvfb (black root, so an unpainted window is black)
# and sets $display to it.
new_display() {
    local f=$tmp/display.$RANDOM
    Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$f" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$f" ] && break; sleep 0.05; done
    [ -s "$f" ] || die "Xvfb did not start"
    display=:$(cat "$f")
}

calc() { awk "BEGIN { print $* }"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hwm_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
# The calendar's pid: under faketime it is the wrapper's child.
calendar_pid() { pgrep -P "$1" -x vinterluge || echo "$1"; }

echo "Vinterluge benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo

# 1. Start to first painted frame: from exec until the window is viewable
# and painted (see firstframe.cpp), alternating the two programs.
export QT_QPA_PLATFORM=xcb
new_display; export DISPLAY=$display
: >"$tmp/start.app"; : >"$tmp/start.bare"
for _ in $(seq "$runs"); do
    "$dir/firstframe" Vinterluge "$app" >>"$tmp/start.app"
    "$dir/firstframe" Bare "$bare" >>"$tmp/start.bare"
done
s_app=$(median <"$tmp/start.app"); s_bare=$(median <"$tmp/start.bare")
printf '%-44s %8.1f ms   bare %6.1f ms   ratio %.2f   target <= 1.15\n' "start to first painted frame" \
    "$s_app" "$s_bare" "$(calc "$s_app / $s_bare")"

# 2. Click to painted picture, timed in the process.
: >"$tmp/click"
for _ in $(seq "$runs"); do "$dir/bench_click" >>"$tmp/click"; done
first=$(awk '{ print $1 }' "$tmp/click" | median)
worst=$(awk '{ print $2 }' "$tmp/click" | median)
again=$(awk '{ print $3 }' "$tmp/click" | median)
printf '%-44s %8.2f ms   (largest %.2f ms)                target <= 16 ms\n' "click to picture, first opening (median)" \
    "$(calc "$first / 1000")" "$(calc "$worst / 1000")"
printf '%-44s %8.3f ms                                 target <= 2 ms\n' "click to picture, repeated opening" \
    "$(calc "$again / 1000")"

# 3. CPU over 30 s of snowfall, beside a bare window with an idle 60 ms
# timer, both running at once on displays of their own; and peak memory
# at start beside the bare window.
: >"$tmp/cpu.app"; : >"$tmp/cpu.bare"; : >"$tmp/hwm.app"; : >"$tmp/hwm.bare"
for _ in $(seq 3); do
    new_display; DISPLAY=$display "$app" & a=$!; pids+=($a)
    new_display; DISPLAY=$display "$bare" --timer & b=$!; pids+=($b)
    sleep 3
    hwm_kb $a >>"$tmp/hwm.app"; hwm_kb $b >>"$tmp/hwm.bare"
    a0=$(cputicks $a); b0=$(cputicks $b)
    sleep 30
    a1=$(cputicks $a); b1=$(cputicks $b)
    calc "($a1 - $a0) * 100 / ($hz * 30)" >>"$tmp/cpu.app"
    calc "($b1 - $b0) * 100 / ($hz * 30)" >>"$tmp/cpu.bare"
    kill $a $b
done
c_app=$(median <"$tmp/cpu.app"); c_bare=$(median <"$tmp/cpu.bare")
printf '%-44s %8.2f %%    bare+timer %.2f %%   target <= 1 %% and <= 2 x bare\n' "CPU, snowfall over 30 s (one core)" \
    "$c_app" "$c_bare"
h_app=$(median <"$tmp/hwm.app"); h_bare=$(median <"$tmp/hwm.bare")
printf '%-44s %8.1f MB   bare %.1f MB   +%.1f MB   target <= bare + 8 MB\n' "peak memory at start (VmHWM)" \
    "$(calc "$h_app / 1024")" "$(calc "$h_bare / 1024")" "$(calc "($h_app - $h_bare) / 1024")"

# 4. Peak memory with all 24 pictures opened: started on 25 December, each
# door clicked with xdotool and its picture closed again by a click on the
# background. Door centres on screen from the stored layout (twips / 15,
# plus the client area's place at 3, 22).
doors=$(grep -o 'name = u"Image3", .index = [0-9]*, .place = {[0-9]*, [0-9]*' assets/vinterlugelayout.h \
    | awk -F'[{,]' '{ print int($4 / 15) + 18 + 3, int($5 / 15) + 18 + 22 }')
background="780 562"
open_all() {
    local x y
    while read -r x y; do
        xdotool mousemove "$x" "$y" click 1; sleep 0.1
        xdotool mousemove $background click 1; sleep 0.1
    done <<<"$doors"
}
: >"$tmp/hwm.all"
for run in $(seq 3); do
    new_display; export DISPLAY=$display
    FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f '@2026-12-25 12:00:00' "$app" & w=$!; pids+=($w)
    xdotool search --sync --onlyvisible --name '^Vinterluge$' >/dev/null
    sleep 1
    p=$(calendar_pid $w)
    open_all
    sleep 1
    hwm_kb "$p" >>"$tmp/hwm.all"
    if [ "$run" = 3 ]; then
        # 5. Growth: the same calendar left snowing, a door opened and
        # closed every 5 s.
        rss0=$(rss_kb "$p"); hwm0=$(hwm_kb "$p")
        end=$((SECONDS + long))
        while [ $SECONDS -lt $end ]; do
            read -r x y <<<"$(echo "$doors" | shuf -n1)"
            xdotool mousemove "$x" "$y" click 1; sleep 0.2
            xdotool mousemove $background click 1; sleep 4.8
        done
        rss1=$(rss_kb "$p"); hwm1=$(hwm_kb "$p")
    fi
    kill "$w" "$p" 2>/dev/null || true
    # The wrapper removes its semaphore and shared memory only when the
    # program it runs exits by itself; left behind, they stop a later
    # wrapper that gets the same pid.
    rm -f "/dev/shm/sem.faketime_sem_$w" "/dev/shm/faketime_shm_$w"
done
h_all=$(median <"$tmp/hwm.all")
printf '%-44s %8.1f MB   bare %.1f MB   +%.1f MB   target <= bare + 30 MB\n' "peak memory, all 24 pictures opened" \
    "$(calc "$h_all / 1024")" "$(calc "$h_bare / 1024")" "$(calc "($h_all - $h_bare) / 1024")"
printf '%-44s %+8.2f MB RSS, %+.2f MB peak              target: no growth\n' "growth over a $((long / 60))-minute run" \
    "$(calc "($rss1 - $rss0) / 1024")" "$(calc "($hwm1 - $hwm0) / 1024")"
