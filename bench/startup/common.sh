# Sourced by the start-up scripts once `build` is set: the two programs they time, a scratch
# folder removed at the end with whatever the script left running, the median, and a display
# for windowed runs.
game=$build/verlomi
bare=$build/bench/bench_bare_sdl
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "no $program: build the bench preset first" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Sound goes to SDL's and OpenAL's null devices, so that no sound server takes part.
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export VERLOMI_USER_DATA_DIR=$work/user
mkdir -p "$VERLOMI_USER_DATA_DIR"

# The median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# A display for windowed runs: with DISPLAY unset, a private Xvfb screen (1920x1080) when Xvfb
# is installed. Sets `windowed` to whether windowed runs can go ahead.
display_start() {
  windowed=yes
  [ -n "${DISPLAY:-}" ] && return
  if ! command -v Xvfb >/dev/null; then
    echo "no DISPLAY and no Xvfb: the windowed runs are skipped" >&2
    windowed=no
    return
  fi
  local display=90
  while [ -e /tmp/.X11-unix/X$display ] || [ -e /tmp/.X$display-lock ]; do
    display=$((display + 1))
  done
  Xvfb :$display -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
  export DISPLAY=:$display
}
