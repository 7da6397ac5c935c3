#!/usr/bin/env bash
# The share of one core an idle screen takes: the game's main menu, its intro over, with power
# saving on (the 30 frames a second cap), beside the bare SDL program clearing and presenting
# its window 30 times a second. Each runs in a window; its CPU time (all its threads) is read
# from /proc over a stretch of seconds after a settling wait. Prints each median share and
# the game's above the bare program's.
#
#   bench/startup/idle.sh [-n RUNS] [-b BUILD_DIR] [-w SETTLE_SECONDS] [-s MEASURE_SECONDS]
#                         [-o OTHER]
#
# OTHER is another build of the game to measure in the same turns (an older one, say).
# BUILD_DIR defaults to build/bench. Needs a display: with DISPLAY unset it starts a private
# Xvfb screen when Xvfb is installed (common.sh). The share counts the program alone, not the
# X server; on a machine whose GL is software (llvmpipe), the drawing itself is counted here.
set -euo pipefail

runs=3
build=build/bench
settle=6
measure=6
other=""
while getopts "n:b:w:s:o:" option; do
  case $option in
    o) other=$OPTARG ;;
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    w) settle=$OPTARG ;;
    s) measure=$OPTARG ;;
    *) exit 2 ;;
  esac
done

# shellcheck source=bench/startup/common.sh
. "$(dirname "$0")/common.sh"
display_start
[ "$windowed" = yes ] || exit 0

# A returning player with power saving on, the developers' message already seen.
mkdir -p "$VERLOMI_USER_DATA_DIR/profiles/0"
cat >"$VERLOMI_USER_DATA_DIR/profiles/0/settings.json" <<'JSON'
{ "save_version": 1, "power_saving": true, "dev_popup": false }
JSON

ticks_per_second=$(getconf CLK_TCK)
# The program's user and system time so far, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Starts the program, waits for it to settle, and prints its share of one core (percent).
share() {
  "$@" >>"$work/log.txt" 2>&1 &
  program_pid=$!
  sleep "$settle"
  local before after start end
  before=$(ticks "$program_pid")
  start=$EPOCHREALTIME
  sleep "$measure"
  after=$(ticks "$program_pid")
  end=$EPOCHREALTIME
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v hz="$ticks_per_second" \
    'BEGIN { printf "%.2f\n", 100 * (a - b) / hz / (e - s) }'
}

seconds=$((settle + measure + 5))
frames=$((seconds * 30))
: >"$work/bare.txt"
: >"$work/game.txt"
: >"$work/other.txt"
for _ in $(seq "$runs"); do
  share "$bare" --idle "$seconds" >>"$work/bare.txt"
  share "$game" --frames "$frames" >>"$work/game.txt"
  [ -z "$other" ] || share "$other" --frames "$frames" >>"$work/other.txt"
done
bare_share=$(median <"$work/bare.txt")
for name in game other; do
  [ -s "$work/$name.txt" ] || continue
  awk -v b="$bare_share" -v g="$(median <"$work/$name.txt")" -v who="$name" -v n="$runs" \
    -v m="$measure" 'BEGIN {
      printf "idle at 30 frames a second: bare %.1f %% of a core   %s main menu %.1f %%   above bare %+.1f %%   (median of %d, %d s each)\n",
        b, who, g, g - b, n, m
    }'
done
