// Shared by the browser test and the figures script: the site served on a
// free loopback port, Debian's Chromium as a phone, and the page's hooks.
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {serve} from '../../tools/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repository = path.resolve(here, '../..');

// A mid-range phone held upright: 412 x 915 CSS pixels at 2.625 device pixels each.
export const PHONE = {viewport: {width: 412, height: 915}, deviceScaleFactor: Number(process.env.DRUMFIELD_WEB_SCALE || 2.625), isMobile: true, hasTouch: true};

// The machine's closed network refuses Chromium's own background traffic.
const QUIET_CHROMIUM = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic', '--disable-default-apps', '--metrics-recording-only'];

export function chromiumPath() {
  if (process.env.DRUMFIELD_CHROMIUM) return process.env.DRUMFIELD_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on the path (scripts/setup.sh installs Debian\'s; DRUMFIELD_CHROMIUM names another)');
}

export function siteFolder() {
  const site = process.env.DRUMFIELD_WEB_SITE || path.join(repository, 'build/web/site');
  if (!existsSync(path.join(site, 'index.html'))) throw new Error(`no built site in ${site} (./web.sh --build-only)`);
  return site;
}

export async function startServer(site) {
  const server = await serve({root: site, port: 0, host: '127.0.0.1'});
  return {server, origin: `http://127.0.0.1:${server.address().port}`};
}

export function stopServer(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

export async function launchPhone() {
  // Playwright passes --no-sandbox itself.
  const browser = await chromium.launch({executablePath: chromiumPath(), args: QUIET_CHROMIUM});
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`unhandled: ${error.message}`));
  return {browser, context, page, problems};
}

// The game's own hooks of a development build (see engine/app/web_page.h).
export async function scene(page) {
  return page.evaluate(() => (window.Module && Module.engineScene ? Module.engineScene() : ''));
}

export async function waitForScene(page, name, timeout = 30000) {
  await page.waitForFunction((wanted) => window.Module && Module.engineScene && Module.engineScene() === wanted,
    name, {timeout, polling: 100});
}

export async function locate(page, name) {
  return page.evaluate((node) => Module.engineLocate(node), name);
}

export async function waitForNode(page, name, timeout = 15000) {
  const handle = await page.waitForFunction((node) => Module.engineLocate(node), name, {timeout, polling: 100});
  return handle.jsonValue();
}

// Touches through the DevTools protocol: the page sees touchstart, touchmove
// and touchend, as from a finger; no mouse events.
export async function touchSession(page) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  return {
    async tap(x, y) {
      await touch('touchStart', [{x, y}]);
      await page.waitForTimeout(60);
      await touch('touchEnd', []);
    },
    async drag(from, to, milliseconds = 400) {
      const steps = 12;
      await touch('touchStart', [{x: from.x, y: from.y}]);
      for (let i = 1; i <= steps; ++i) {
        await page.waitForTimeout(milliseconds / steps);
        const t = i / steps;
        await touch('touchMove', [{x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t}]);
      }
      await page.waitForTimeout(50);
      await touch('touchEnd', []);
    },
  };
}
