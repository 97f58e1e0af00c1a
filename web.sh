#!/usr/bin/env bash
# Builds the web version (WebAssembly, for phones' browsers) and serves it.
#   ./web.sh [--port N] [--host ADDRESS] [--build-only]
# Serves on http://127.0.0.1:8080 by default (DRUMFIELD_WEB_PORT or --port
# changes the port); --host 0.0.0.0 lets phones on the same network in.
# --build-only builds and prints the folder of the built site on its last line.
set -euo pipefail
cd "$(dirname "$0")"

port=${DRUMFIELD_WEB_PORT:-8080}
host=127.0.0.1
build_only=false
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --host) host=${2:?--host needs an address}; shift 2 ;;
    --build-only) build_only=true; shift ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh >&2
site=$(bash scripts/web/build.sh | tail -n 1)
if $build_only; then
  echo "$site"
  exit 0
fi
exec node tools/web/serve.mjs --root "$site" --port "$port" --host "$host"
