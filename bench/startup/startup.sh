#!/usr/bin/env bash
# Times the game's start against the bare SDL program's, in turn, several times each: the
# game started to an interactive main menu (--quit-when-ready), the bare program to its second
# cleared frame; windowed, then headless. Each run is timed from outside with /usr/bin/time
# (wall time and peak resident memory); the script prints each pair's medians, their ratio
# and the game's memory above the bare program's.
#
#   bench/startup/startup.sh [-n RUNS] [-b BUILD_DIR] [-m windowed|headless|both]
#
# BUILD_DIR defaults to build/bench (cmake --preset bench && cmake --build --preset bench).
# Windowed runs need a display: with DISPLAY unset the script starts a private Xvfb screen
# (1920x1080) when Xvfb is installed, and otherwise skips them (display.sh). Sound goes to SDL's and
# OpenAL's null devices so that no sound server takes part. The game plays in a throwaway user
# data folder, after one warm-up run of each program that is not counted.
set -euo pipefail

runs=7
build=build/bench
modes=both
while getopts "n:b:m:" option; do
  case $option in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    m) modes=$OPTARG ;;
    *) exit 2 ;;
  esac
done

game=$build/verlomi
bare=$build/bench/bench_bare_sdl
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "no $program: build the bench preset first" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian's time package)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export VERLOMI_USER_DATA_DIR=$work/user
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
mkdir -p "$VERLOMI_USER_DATA_DIR"

if [ "$modes" = headless ]; then
  windowed=no
else
  # shellcheck source=bench/startup/display.sh
  . "$(dirname "$0")/display.sh"
fi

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

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Times the bare program and the game in turn, `runs` times each, and prints the pair.
pair() {
  local label=$1 bare_flags=$2 game_flags=$3
  : >"$work/bare.txt"
  : >"$work/game.txt"
  # shellcheck disable=SC2086
  timed "$bare" $bare_flags >/dev/null
  # shellcheck disable=SC2086
  timed "$game" $game_flags >/dev/null
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    timed "$bare" $bare_flags >>"$work/bare.txt"
    # shellcheck disable=SC2086
    timed "$game" $game_flags >>"$work/game.txt"
  done
  local bare_wall game_wall bare_kib game_kib
  bare_wall=$(cut -d' ' -f1 "$work/bare.txt" | median)
  game_wall=$(cut -d' ' -f1 "$work/game.txt" | median)
  bare_kib=$(cut -d' ' -f2 "$work/bare.txt" | median)
  game_kib=$(cut -d' ' -f2 "$work/game.txt" | median)
  awk -v l="$label" -v bw="$bare_wall" -v gw="$game_wall" -v bk="$bare_kib" -v gk="$game_kib" \
    -v n="$runs" 'BEGIN {
      printf "%-9s bare  %6.3f s %7.1f MiB   game %6.3f s %7.1f MiB   wall x%.2f   memory %+.1f MiB   (median of %d)\n",
        l, bw, bk / 1024, gw, gk / 1024, (bw > 0 ? gw / bw : 0), (gk - bk) / 1024, n
    }'
}

echo "start to an interactive main menu: $game against $bare"
if [ "$windowed" = yes ] && [ "$modes" != headless ]; then
  pair windowed "" "--quit-when-ready"
fi
if [ "$modes" != windowed ]; then
  pair headless "--headless" "--quit-when-ready --headless"
fi
