#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kelvane need.
# Only what is missing is installed; the package lists are refreshed only then.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkgconf ccache git make mold
  # Qt
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev
  qt6-l10n-tools libqt6svg6 qt6-translations-l10n
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-dialogs qml6-module-qt-labs-platform
  qml6-module-qt-labs-folderlistmodel qml6-module-qttest
  # the desktop's X11 calls (libxcb on Qt's own connection); key codes of the desktop-wide hotkeys
  libxcb1-dev libxcb-keysyms1-dev
  # the desktop integration's checks: entries, default handlers, opening links
  desktop-file-utils xdg-utils libglib2.0-bin
  # SIP and RTP
  liblinphone-dev
  # storage, audio, network, crypto, text
  libsqlite3-dev libmp3lame-dev libmpg123-dev libcpp-httplib-dev libboost-dev libnghttp2-dev
  nlohmann-json3-dev libssl-dev libspeexdsp-dev libsecret-1-dev libpulse-dev libicu-dev iso-codes
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev sip-tester kamailio baresip linphone-cli sox libsox-fmt-mp3 mpg123 jq sqlite3 xvfb xauth
  xdotool netpbm x11-utils openbox
  # the window's tests with a notification area: a small XEmbed tray
  trayer
  dbus gnome-keyring libsecret-tools pulseaudio pulseaudio-utils iproute2 procps openssl tmux
  protobuf-compiler nghttp2-server python3-prometheus-client tzdata
  # crash dumps of another process (gcore)
  gdb
  # the fake update server of the update service's end-to-end tests
  python3
  # the live prompter's end-to-end test: a small WebSocket recogniser
  python3-websockets
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" >/dev/null
