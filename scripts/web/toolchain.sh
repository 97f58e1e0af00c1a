# Sourced by the web build's scripts. Debian's emscripten runs its
# JavaScript optimiser on the machine's Node.js, which finds Debian's acorn
# only through NODE_PATH (another Node.js may come first on the path).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if ! command -v emcc >/dev/null || [ ! -d /usr/share/nodejs/acorn ]; then
  echo "The web build needs Debian's emscripten and node-acorn: run scripts/setup.sh" >&2
  exit 1
fi
