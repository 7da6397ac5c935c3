# Sourced by the start-up scripts: a display for windowed runs. With DISPLAY unset it starts a
# private Xvfb screen (1920x1080) when Xvfb is installed and sets DISPLAY and xvfb_pid (the
# caller stops it); `windowed` tells whether windowed runs can go ahead.
xvfb_pid=""
windowed=yes
if [ -z "${DISPLAY:-}" ]; then
  if command -v Xvfb >/dev/null; then
    display=90
    while [ -e /tmp/.X11-unix/X$display ] || [ -e /tmp/.X$display-lock ]; do
      display=$((display + 1))
    done
    Xvfb :$display -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
    export DISPLAY=:$display
  else
    echo "no DISPLAY and no Xvfb: the windowed runs are skipped" >&2
    windowed=no
  fi
fi
