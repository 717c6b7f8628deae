#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the windowed game need, and the browser
# test's npm packages (tests/web, from its lock file). Only what is missing is installed; the
# Debian packages as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev librecast-dev nlohmann-json3-dev
  libsdl2-dev libgles-dev libegl-dev libopenal-dev libstb-dev fonts-dejavu-core
  xvfb xauth
  chromium fonttools clang-tidy
)
# Node and npm for the browser test, unless the machine already has them from elsewhere.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
if [[ "${PIZZA_RIDER_FUZZ:-0}" == 1 ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser test drives Debian's Chromium through puppeteer-core, which downloads no browser.
web_tests="$(dirname "$0")/../tests/web"
if [[ ! -d "$web_tests/node_modules/puppeteer-core" ]]; then
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
