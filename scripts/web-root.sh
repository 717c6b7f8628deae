#!/usr/bin/env bash
# Runs a command with Debian 13's Emscripten: web-root.sh CMD [ARGS...]
# Debian 12's Emscripten is too old for the game (its libc++ lacks C++20 pieces we use), so on
# a Debian 12 host the toolchain lives in a Debian 13 root made once with debootstrap from the
# mirror the host's apt already uses, kept in the cache folder and reused by every checkout.
# The command runs inside it in a private mount namespace, at the same working folder, so no
# mount outlives it. On a Debian 13 host the toolchain is installed with apt and run directly.
set -euo pipefail

toolchain=(emscripten cmake ninja-build make pkgconf dpkg-dev python3)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

host_suite() { . /etc/os-release && echo "${VERSION_CODENAME:-}"; }

if [[ "$(host_suite)" == trixie ]]; then
  missing=()
  for p in "${toolchain[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [[ ${#missing[@]} -gt 0 ]]; then
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  exec "$@"
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/pizza-rider"
root="$cache/debian13-root"
mkdir -p "$cache"

# The first mirror of the host's own apt sources (deb822 or one-line form).
host_mirror() {
  local url
  url=$(grep -h -E '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '{print $2}' | grep -v -- '-security' | head -n 1 || true)
  if [[ -z "$url" ]]; then
    url=$(grep -h -E '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '{print $2}' | grep -v -- '-security' | head -n 1 || true)
  fi
  [[ -n "$url" ]] || { echo "web-root.sh: no Debian mirror found in /etc/apt/sources*" >&2; exit 1; }
  echo "$url"
}

make_root() {
  local mirror
  mirror=$(host_mirror)
  command -v debootstrap >/dev/null || {
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends debootstrap
  }
  echo "Making a Debian 13 root for Emscripten in $root (once; a few minutes)"
  as_root rm -rf "$root.partial"
  as_root debootstrap --variant=minbase --include=ca-certificates trixie "$root.partial" "$mirror" \
    >"$cache/debootstrap.log" 2>&1 || {
    echo "web-root.sh: debootstrap failed, see $cache/debootstrap.log" >&2
    exit 1
  }
  # Source packages of the host's own suite, so the libraries built for the browser are the
  # versions the native build links against.
  local suite
  suite=$(host_suite)
  as_root tee "$root.partial/etc/apt/sources.list" >/dev/null <<EOF
deb $mirror trixie main
deb-src $mirror $suite main
EOF
  as_root chroot "$root.partial" sh -c "apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${toolchain[*]}" \
    >>"$cache/debootstrap.log" 2>&1 || {
    echo "web-root.sh: installing the toolchain failed, see $cache/debootstrap.log" >&2
    exit 1
  }
  as_root mv "$root.partial" "$root"
}

# One checkout makes the root; the others wait for it.
exec 9>"$cache/debian13-root.lock"
flock 9
[[ -d "$root" ]] || make_root
flock -u 9

# Inside, the work folder and the home folder sit at their own paths; the host's headers
# (glm, nlohmann-json, stb), GoogleTest's sources and the fonts the page packs sit under /host,
# so the root's own stay its own.
inside=$(cat <<'EOF'
set -e
root=$1 work=$2
shift 2
mount -t proc proc "$root/proc"
for dir in "$work" "$HOME"; do
  [ -d "$dir" ] || continue
  mkdir -p "$root$dir"
  mount --bind "$dir" "$root$dir"
done
for dir in /usr/include /usr/src/googletest /usr/share/fonts/truetype/dejavu; do
  mkdir -p "$root/host$dir"
  mount --bind "$dir" "$root/host$dir"
done
exec chroot "$root" sh -c 'cd "$0" && exec "$@"' "$work" "$@"
EOF
)
as_root env HOME="$HOME" unshare --mount --propagation private \
  sh -c "$inside" web-root "$root" "$(pwd)" "$@"
