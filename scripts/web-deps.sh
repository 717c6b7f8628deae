#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian's source packages, once:
# web-deps.sh BUILD_DIR [PRESET] (GoogleTest only for the web-tests preset). Runs inside the Debian 13 root (scripts/web-root.sh). The sources are
# the host suite's, so the browser build links the versions the native build does. Each library
# is installed under BUILD_DIR/deps and skipped when its stamp is already there.
set -euo pipefail
build=$(realpath -m "$1")
sources="$build/deps-src"
prefix="$build/deps"
# Inside the root the host's files are under /host; on a Debian 13 host they are the system's.
host=/host
[[ -d /host/usr/include ]] || host=
# The root's sources name the host's suite; a Debian 13 host builds its own suite's versions.
suite=$(awk '$1 == "deb-src" {print $3; exit}' /etc/apt/sources.list 2>/dev/null || true)
[[ -n "$suite" ]] || suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$sources" "$prefix"

# Unpacks a source package into deps-src and prints its folder.
unpack() {
  local package=$1 folder
  folder=$(find "$sources" -maxdepth 1 -type d -name "$package-*" | head -n 1)
  if [[ -z "$folder" ]]; then
    fetch() { (cd "$sources" && apt-get source -qq -o APT::Sandbox::User=root "$package/$suite") >&2; }
    fetch || { apt-get update -qq >&2 && fetch; } || {
      echo "web-deps.sh: no source package $package/$suite: apt needs deb-src lines for $suite" >&2
      exit 1
    }
    folder=$(find "$sources" -maxdepth 1 -type d -name "$package-*" | head -n 1)
  fi
  echo "$folder"
}

# build_one NAME SOURCE_FOLDER_OR_PACKAGE [CMAKE_ARGS...]
build_one() {
  local name=$1 src=$2
  shift 2
  [[ -f "$prefix/$name.built" ]] && return
  echo "Building $name for WebAssembly"
  [[ -d "$src" ]] || src=$(unpack "$src")
  local dir="$build/deps-build/$name"
  rm -rf "$dir"
  emcmake cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS=-fexceptions -DCMAKE_CXX_FLAGS=-fexceptions "$@" >/dev/null
  cmake --build "$dir" -j4 >/dev/null
  cmake --install "$dir" >/dev/null
  touch "$prefix/$name.built"
}

# The host's header-only libraries, alone: the rest of the host's headers are for the host.
mkdir -p "$build/host-include"
for lib in glm nlohmann stb; do ln -sfn "$host/usr/include/$lib" "$build/host-include/$lib"; done

build_one bullet bullet -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON
build_one recast recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF
build_one sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
if [[ "${2:-web}" == web-tests ]]; then
  build_one googletest "$host/usr/src/googletest" -Dgtest_disable_pthreads=ON
fi
