# Drives the real programs in a window on a virtual display, as a player would. Sourced, not run.
# Coordinates are those of the Android look's stage.

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bin=${QELVAR_BUILD:-$root/build}/bin
button_blue=2456c8

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    if ((SECONDS > deadline)); then
      cp "$home/Xvfb_screen0" "$bin/../window.xwd" && cat "$home/app.log" >&2 || true
      fail "gave up waiting for $what. The screen is in the build folder, as window.xwd."
    fi
    sleep 0.005
  done
}

# A display, a window manager and a server of our own, with all their data in a scratch folder.
open_desktop() {
  home=$(mktemp -d)
  trap 'stop_jobs; rm -rf "$home"' EXIT
  export XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=xcb
  export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_LOGGING_RULES=qelvar.debug=true

  Xvfb -displayfd 3 -screen 0 1280x1000x24 -fbdir "$home" -nolisten tcp -noreset 3>"$home/display" 2>/dev/null &
  await "the display" test -s "$home/display"
  export DISPLAY=:$(<"$home/display")
  openbox --startup "touch $home/managed" >/dev/null 2>&1 &
  await "the window manager" test -e "$home/managed"
  start_server "$bin/qelvar-server" --port 0 --data "$home/server"

  # The frame buffer is an XWD file: a header, a colour table, then the pixels.
  local header
  read -r -a header < <(od -An -v -w100 -tu4 --endian=big -N100 "$home/Xvfb_screen0")
  first_pixel=$((header[0] + header[19] * 12))
  row_bytes=${header[12]}
}

launch_app() {
  "$bin/qelvar-chess" --server "$server_url" 2>"$home/app.log" &
  app_pid=$!
}

open_app() {
  launch_app
  await "the window" find_window
}

find_window() {
  local window X Y SCREEN WINDOW
  window=$(xdotool search --onlyvisible --class qelvar-chess) || return 1
  eval "$(xdotool mousemove --window "$window" 0 0 getmouselocation --shell)"
  left=$X top=$Y
}

close_app() {
  xdotool key alt+F4
  wait "$app_pid" || fail "the app ended with status $?."
}

# shows X Y RRGGBB
shows() {
  local offset=$((first_pixel + (top + $2) * row_bytes + (left + $1) * 4))
  [[ $(od -An -tx4 -j "$offset" -N4 "$home/Xvfb_screen0") == *"$3" ]]
}

logged() { grep -qF "$1" "$home/app.log"; }

point() { xdotool mousemove "$((left + $1))" "$((top + $2))"; }

click() {
  point "$1" "$2"
  xdotool click 1
}

# From the start screen to a new player's home screen.
register() {
  await "the login form" shows 120 520 $button_blue
  sleep 0.3 # its buttons wake a moment after it shows
  click 240 580
  await "the registration form" shows 60 726 $button_blue
  xdotool key a d a Tab s e c r e t Tab s e c r e t Return
  await "the home screen" shows 60 690 $button_blue
}
