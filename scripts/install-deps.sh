#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, skipping those that
# are already there. Uses sudo only when not run as root; says so in one line when it is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev
  freeglut3-dev libglew-dev libgl-dev libglu1-mesa-dev libx11-dev libxext-dev zlib1g-dev
  libxdamage-dev libxtst-dev
  console-data
  xvfb xdotool x11-apps x11-utils x11-xkb-utils xauth
  faketime  # a window test steps the program's wall clock
  python3
  clang libclang-rt-14-dev
  llvm-14  # llvm-symbolizer-14, which names the functions in a fuzzer crash's stack
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: packages are missing (${missing[*]}) and sudo is not installed:" \
      "run this script as root, or install sudo" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
