#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, SDL2_image, SDL2_ttf,
# SDL2_mixer, FreeType) for WebAssembly from Debian's source packages of the
# release this machine runs, once per machine: the result is kept outside the
# repository and reused by every clone. Prints the install prefix.
#
#   scripts/web/libs.sh            build when missing, print the prefix
#   DRUMFIELD_WEB_CACHE=DIR        keep the libraries under DIR instead of ~/.cache/drumfield
#
# The machine's apt configuration is left alone: the source list, the package
# lists and the download cache all live in the build folder.
set -euo pipefail

# Raise when the recipe below changes, so every machine builds afresh.
readonly RECIPE=1
cache_root=${DRUMFIELD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/drumfield}
readonly prefix_dir="$cache_root/web-libs-$RECIPE"
readonly jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

if [ -f "$prefix_dir/.complete" ]; then
  echo "$prefix_dir"
  exit 0
fi

mkdir -p "$cache_root"
# Two clones building at once wait for each other rather than both building.
exec 9>"$cache_root/web-libs-$RECIPE.lock"
flock 9
if [ -f "$prefix_dir/.complete" ]; then
  echo "$prefix_dir"
  exit 0
fi

. "$(dirname "$0")/toolchain.sh"

work="$cache_root/web-libs-$RECIPE.work"
rm -rf "$work" "$prefix_dir"
mkdir -p "$work"/{apt/lists/partial,apt/cache/archives/partial,apt/parts,src,build}
log="$work/build.log"
echo "Building the web libraries once for this machine into $prefix_dir (log: $log)" >&2

# A deb-src entry for every Debian suite of this release the machine uses
# (the release, its updates and security suites), from its own sources.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
: "${codename:?cannot tell the Debian release from /etc/os-release}"
sources="$work/apt/sources.list"
: >"$sources"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  awk -v c="$codename" '$1 == "deb" {
      i = 2; opts = ""
      if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts $i " "; i++ } opts = opts $i " "; i++ }
      uri = $i; suite = $(i + 1)
      if (suite !~ "^" c "(-updates|-security)?$") next
      line = "deb-src " opts uri " " suite
      for (j = i + 2; j <= NF; j++) line = line " " $j
      print line
    }' "$f" >>"$sources"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  awk -v c="$codename" '
    function flush() {
      if (types ~ /(^| )deb( |$)/ && uris != "" && comps != "") {
        n = split(suites, s, " ")
        for (k = 1; k <= n; k++) if (s[k] ~ "^" c "(-updates|-security)?$") {
          split(uris, u, " ")
          print "deb-src " (signed != "" ? "[signed-by=" signed "] " : "") u[1] " " s[k] " " comps
        }
      }
      types = uris = suites = comps = signed = ""
    }
    /^[ \t]*$/ { flush(); next }
    /^#/ { next }
    { key = $1; sub(/:$/, "", key); val = $0; sub(/^[^:]*:[ \t]*/, "", val) }
    key == "Types" { types = val } key == "URIs" { uris = val } key == "Suites" { suites = val }
    key == "Components" { comps = val } key == "Signed-By" { signed = val }
    END { flush() }' "$f" >>"$sources"
done
if [ ! -s "$sources" ]; then
  printf 'deb-src http://deb.debian.org/debian %s main\ndeb-src http://deb.debian.org/debian-security %s-security main\n' \
    "$codename" "$codename" >"$sources"
fi

apt_options=(
  -o "Dir::Etc::SourceList=$sources" -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
)
# As root apt downloads as its own user, which cannot write to this folder.
if [ "$(id -u)" -eq 0 ]; then apt_options+=(-o APT::Sandbox::User=root); fi
apt-get "${apt_options[@]}" update >>"$log" 2>&1
(cd "$work/src" && apt-get "${apt_options[@]}" source libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype >>"$log" 2>&1)
source_dir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

install_dir="$prefix_dir"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$install_dir"
  -DCMAKE_PREFIX_PATH="$install_dir" -DCMAKE_FIND_ROOT_PATH="$install_dir" -DBUILD_SHARED_LIBS=OFF
  -DSDL2_DIR="$install_dir/lib/cmake/SDL2")
build() {
  local name=$1 package=$2
  shift 2
  local src
  src=$(source_dir "$package")
  [ -n "$src" ] || { echo "no source of $package in $work/src" >&2; exit 1; }
  echo "  $name ($(basename "$src"))" >&2
  emcmake cmake -S "$src" -B "$work/build/$name" "${common[@]}" "$@" >>"$log" 2>&1
  cmake --build "$work/build/$name" -j "$jobs" --target install >>"$log" 2>&1
}

# Only what the game reads: TrueType fonts without HarfBuzz, PNG, JPEG and
# SVG through SDL_image's own readers, WAV sound; nothing from outside.
build freetype freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
build sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SVG=ON
build sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

(cd "$work/src" && ls -1 ./*.dsc) >"$install_dir/SOURCES"
touch "$install_dir/.complete"
rm -rf "$work"
echo "$prefix_dir"
