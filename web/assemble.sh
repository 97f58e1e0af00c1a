#!/usr/bin/env bash
# Puts the web site together: the compiled game, its packed assets, the page,
# the manifest with icons drawn from the game's logo, and the service worker
# carrying this build's version; then a compressed copy of every file beside
# it (.gz always, .br where Debian's brotli is installed), for servers to send
# as they are.
#   assemble.sh GAME_DIR PAGE_DIR LOGO_SVG SITE_DIR
set -euo pipefail
game=$1 page=$2 logo=$3 site=$4

staging="$site.new"
rm -rf "$staging"
mkdir -p "$staging"
cp "$game/drumfield.js" "$game/drumfield.wasm" "$game/drumfield.data" "$staging/"
cp "$page/index.html" "$page/manifest.webmanifest" "$staging/"
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" "$logo" --output "$staging/icon-$size.png"
done

# The version names this build's exact files, so a changed file is a new
# build for every visitor's service worker.
files=(index.html drumfield.js drumfield.wasm drumfield.data manifest.webmanifest icon-192.png icon-512.png)
version=$(cd "$staging" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/[${list%, }]/" "$page/sw.js" >"$staging/sw.js"

for file in "$staging"/*; do
  case "$file" in *.png) continue ;; esac
  gzip -9 -n -k "$file"
  if command -v brotli >/dev/null; then brotli -q 11 -k "$file"; fi
done
echo "$version" >"$staging/VERSION"

rm -rf "$site.old"
if [ -d "$site" ]; then mv "$site" "$site.old"; fi
mv "$staging" "$site"
rm -rf "$site.old"
