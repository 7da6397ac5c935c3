#!/usr/bin/env bash
# Times the game's start against the bare SDL program's, in turn, several times each: the
# game started to an interactive main menu (--quit-when-ready), the bare program to its second
# cleared frame; windowed, then headless. Each run is timed from outside with /usr/bin/time
# (wall time and peak resident memory); the script prints each pair's medians, their ratio
# and the game's memory above the bare program's.
#
#   bench/startup/startup.sh [-n RUNS] [-b BUILD_DIR] [-m windowed|headless|both] [-o OTHER]
#
# BUILD_DIR defaults to build/bench (cmake --preset bench && cmake --build --preset bench).
# OTHER is another build of the game to time in the same turns (an older one, say), started
# with --frames 2: its menu's first two frames, the end point of --quit-when-ready.
# Windowed runs need a display: with DISPLAY unset the script starts a private Xvfb screen
# (1920x1080) when Xvfb is installed, and otherwise skips them (common.sh). Sound goes to SDL's
# and OpenAL's null devices so that no sound server takes part. The game plays in a throwaway user
# data folder, after one warm-up run of each program that is not counted.
set -euo pipefail

runs=7
build=build/bench
modes=both
other=""
while getopts "n:b:m:o:" option; do
  case $option in
    o) other=$OPTARG ;;
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    m) modes=$OPTARG ;;
    *) exit 2 ;;
  esac
done

# shellcheck source=bench/startup/common.sh
. "$(dirname "$0")/common.sh"
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian's time package)" >&2; exit 2; }
windowed=no
[ "$modes" = headless ] || display_start

# One run: "<wall seconds> <peak KiB>" on stdout; the program's own output goes to a log.
# The wall time is the shell's clock around /usr/bin/time (whose own is in hundredths).
timed() {
  local out=$work/time.txt start end
  start=$EPOCHREALTIME
  if ! /usr/bin/time -o "$out" -f "%M" "$@" >>"$work/log.txt" 2>&1; then
    echo "failed: $*" >&2
    tail -5 "$work/log.txt" >&2
    exit 1
  fi
  end=$EPOCHREALTIME
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') $(cat "$out")"
}

# Times the bare program, the game and the other build (if any) in turn, `runs` times each,
# and prints each game's medians against the bare program's.
pair() {
  local label=$1 bare_flags=$2 game_flags=$3 other_flags=$4
  local -a names=(bare game) flags=("$bare_flags" "$game_flags") programs=("$bare" "$game")
  if [ -n "$other" ]; then
    names+=(other)
    flags+=("$other_flags")
    programs+=("$other")
  fi
  local i
  for i in "${!names[@]}"; do
    : >"$work/${names[$i]}.txt"
    # shellcheck disable=SC2086
    timed "${programs[$i]}" ${flags[$i]} >/dev/null
  done
  for _ in $(seq "$runs"); do
    for i in "${!names[@]}"; do
      # shellcheck disable=SC2086
      timed "${programs[$i]}" ${flags[$i]} >>"$work/${names[$i]}.txt"
    done
  done
  local bare_wall bare_kib wall kib
  bare_wall=$(cut -d' ' -f1 "$work/bare.txt" | median)
  bare_kib=$(cut -d' ' -f2 "$work/bare.txt" | median)
  for i in "${!names[@]}"; do
    [ "$i" = 0 ] && continue
    wall=$(cut -d' ' -f1 "$work/${names[$i]}.txt" | median)
    kib=$(cut -d' ' -f2 "$work/${names[$i]}.txt" | median)
    awk -v l="$label" -v g="${names[$i]}" -v bw="$bare_wall" -v gw="$wall" -v bk="$bare_kib" \
      -v gk="$kib" -v n="$runs" 'BEGIN {
        printf "%-9s bare  %6.3f s %7.1f MiB   %-5s %6.3f s %7.1f MiB   wall x%.2f   memory %+.1f MiB   (median of %d)\n",
          l, bw, bk / 1024, g, gw, gk / 1024, (bw > 0 ? gw / bw : 0), (gk - bk) / 1024, n
      }'
  done
}

echo "start to an interactive main menu: $game against $bare${other:+ (other: $other)}"
if [ "$windowed" = yes ]; then
  pair windowed "" "--quit-when-ready" "--frames 2"
fi
if [ "$modes" != windowed ]; then
  pair headless "--headless" "--quit-when-ready --headless" "--frames 2 --headless"
fi
