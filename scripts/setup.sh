#!/bin/sh
# Installs the Debian packages the build and the tests need; returns at once when all are there.
# One line per stage; apt's output goes to a log file, whose end is shown when a step fails.
set -e
PACKAGES="
  g++ make cmake pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fontconfig fonts-osifont fonts-liberation fonts-dejavu-core console-setup-linux
  python3 python3-fonttools
"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
LOG=$(mktemp "${TMPDIR:-/tmp}/setup-XXXXXX.log")
echo "setup: missing:$missing (apt's output: $LOG)"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# step TEXT COMMAND...: runs the command into the log, or shows the log's end and stops.
step() {
  text=$1
  shift
  echo "setup: $text"
  "$@" >>"$LOG" 2>&1 || {
    code=$?
    echo "setup: $text failed; the end of $LOG:" >&2
    tail -n 20 "$LOG" >&2
    exit "$code"
  }
}
step "updating the package lists" $SUDO apt-get update
step "installing$missing" $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
echo "setup: done"
