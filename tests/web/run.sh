#!/usr/bin/env bash
# Plays the built web version in headless Chromium: every *.test.mjs here.
#   tests/web/run.sh [SITE_DIR]     (default build/web/site)
# Screenshots go to build/web/test-out.
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -gt 0 ]; then export DRUMFIELD_WEB_SITE=$1; fi
# The DevTools client as the lock file pins it; it downloads no browser.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --prefer-offline --loglevel=error >/dev/null
node --test --test-timeout=600000 ./*.test.mjs
