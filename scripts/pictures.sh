#!/usr/bin/env bash
# The README's pictures, made by the program's own screenshot mode: builds the phone, the terminal telephone and
# the plugins in the given tree, seeds a throwaway profile (a line to a registrar on 127.0.0.1 that this script
# starts and stops, three extensions in the address book) and photographs the scenes that profile can show on a
# private X server into the given folder. The person's own profile is never read or written: the run makes
# calls and takes lines down and up in the profile it is given. Fails, naming the scene, when a picture is missing.
#   scripts/pictures.sh [tree] [folder]      (JOBS=n limits the build)
set -euo pipefail
tree=${1:-build/release}
into=${2:-docs/pictures}
# The scenes this profile can show, in the README's order.
scenes=(dialer call calls conference)

cmake --build "$tree" -j "${JOBS:-$(nproc)}"

work=$(mktemp -d)
registrar=""
finish() {
  if [ -n "$registrar" ]; then kill "$registrar" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
mkdir -p "$work/home" "$work/run" "$work/shots"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" KELVANE_PROFILE="$work/profile"
# No keyring and no language or log level from outside: the passwords go to the profile's own sealed file.
unset DBUS_SESSION_BUS_ADDRESS KELVANE_LANG KELVANE_LOG_LEVEL APPIMAGE
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

# The SIP tests' registrar, which knows one user and one password, made up for it. Put in the background, sipp
# ends with a status of its own; its process id says whether it runs.
printf 'SEQUENTIAL\nalice;secret1\n' >"$work/users.csv"
port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
sipp -sf sip/tests/sipp/registrar.xml -i 127.0.0.1 -p "$port" -t u1 -inf "$work/users.csv" -nostdin -nd -bg \
  >"$work/registrar.txt" 2>&1 || true
registrar=$(grep -o 'PID=\[[0-9]*' "$work/registrar.txt" | tr -dc 0-9)
if [ -z "$registrar" ]; then
  echo "the registrar would not start: $(cat "$work/registrar.txt")" >&2
  exit 1
fi

KELVANE_SIP_PASSWORD=secret1 "$tree/bin/kelvane-cli" --account line-office --user alice --domain 127.0.0.1 \
  --port "$port" --save --no-audio >"$work/line.txt" 2>&1 || {
  echo "the line would not register: $(cat "$work/line.txt")" >&2
  exit 1
}
"$tree/bin/kelvane-cli" contacts add "Anna Berg" 205 >/dev/null
"$tree/bin/kelvane-cli" contacts add "Ben Ortiz" 206 >/dev/null
"$tree/bin/kelvane-cli" contacts add "Clara Nowak" 211 >/dev/null

wanted=$(IFS=,; echo "${scenes[*]}")
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  "$tree/bin/kelvane" --screenshot "$wanted" --screenshot-into "$work/shots" >"$work/run.txt" 2>&1 || {
  echo "the phone ended badly: $(tail -20 "$work/run.txt")" >&2
  exit 1
}
for scene in "${scenes[@]}"; do
  if [ ! -s "$work/shots/$scene.png" ]; then
    cp -r "$work" "$work.keep"
    echo "no picture of the scene $scene; the phone's log is kept in $work.keep/profile/logs" >&2
    exit 1
  fi
done
mkdir -p "$into"
for scene in "${scenes[@]}"; do cp "$work/shots/$scene.png" "$into/$scene.png"; done
echo "pictures of ${scenes[*]} in $into"
