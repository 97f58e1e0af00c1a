// The web build's figures, measured in headless Chromium on this machine
// with a phone's screen (412 x 915 at 2.625), the site served from
// 127.0.0.1:
//  - the first visit's download: body bytes the server sent, the service
//    worker's offline copy included, and the encodings the browser took;
//  - navigation to the lobby's first frame (the splash shows 1.5 s of it by
//    design), on a first visit and on a second one from the service worker;
//  - the game's own work per frame in a busy battle (Grimwald 2,4, eleven
//    enemies, cards dropped all the time), from the browser's frame loop,
//    and the frames per second the page reached;
//  - the page's memory: the game's WebAssembly memory and the JavaScript heap.
//   node tools/web/figures.mjs [--site DIR] [--json FILE]
// Needs the site (./web.sh --build-only) and tests/web's client (npm ci there).
import {writeFileSync} from 'node:fs';

import {
  launchPhone, locate, siteFolder, startServer, stopServer, touchSession, waitForNode, waitForScene,
} from '../../tests/web/browser.mjs';

const BUSY_BATTLE = 'Grimwald:2,4';
const BATTLE_SECONDS = 12;
const CARDS = ['unit.Peasant', 'unit.Archer', 'unit.Peasant', 'unit.MeteorFall', 'unit.LionShield'];
const DROPS = [[0.5, 0.45], [0.3, 0.5], [0.7, 0.5], [0.4, 0.4], [0.6, 0.4]];

function argument(name) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : undefined;
}

function percentile(sorted, p) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : NaN;
}

async function lobbyMark(page) {
  await waitForScene(page, 'lobby', 60000);
  return page.evaluate(() => performance.getEntriesByName('scene-shown:lobby')[0].startTime);
}

async function firstVisits(site) {
  const {server, origin} = await startServer(site);
  const phone = await launchPhone();
  const encodings = {};
  phone.page.on('response', async (response) => {
    const name = new URL(response.url()).pathname.split('/').pop() || 'index.html';
    encodings[name] = (await response.allHeaders())['content-encoding'] || 'none';
  });
  await phone.page.goto(origin + '/?--dev');
  const firstLobby = await lobbyMark(phone.page);
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  await phone.page.waitForTimeout(1500);
  const downloaded = server.bytesSent;
  await phone.page.reload();
  const secondLobby = await lobbyMark(phone.page);
  await phone.browser.close();
  await stopServer(server);
  return {downloaded, encodings, firstLobby, secondLobby, problems: phone.problems};
}

async function busyBattle(site) {
  const {server, origin} = await startServer(site);
  const phone = await launchPhone();
  const page = phone.page;
  const touch = await touchSession(page);
  await page.goto(`${origin}/?--dev&--no-tutorial&--battle&${BUSY_BATTLE}`);
  await waitForScene(page, 'gameplay', 60000);
  await waitForNode(page, 'unit.Peasant');
  await page.waitForTimeout(1500);
  await page.evaluate(() => {
    const work = [];
    const intervals = [];
    let began = 0;
    let last = 0;
    Module.preMainLoop = () => {
      began = performance.now();
      if (last) intervals.push(began - last);
      last = began;
    };
    Module.postMainLoop = () => work.push(performance.now() - began);
    window.frameFigures = {work, intervals};
  });
  const screen = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
  const deadline = Date.now() + BATTLE_SECONDS * 1000;
  for (let turn = 0; Date.now() < deadline; ++turn) {
    const card = await locate(page, CARDS[turn % CARDS.length]);
    const [x, y] = DROPS[turn % DROPS.length];
    if (card) await touch.drag(card, {x: screen.left + x * screen.width, y: screen.top + y * screen.height}, 250);
    await page.waitForTimeout(300);
  }
  const frames = await page.evaluate(() => {
    Module.preMainLoop = Module.postMainLoop = undefined;
    return window.frameFigures;
  });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const memory = {
    wasm: await page.evaluate(() => Module.engineMemory()),
    jsHeapUsed: metrics.JSHeapUsedSize,
    jsHeapTotal: metrics.JSHeapTotalSize,
  };
  const renderer = await page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl');
    const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : (gl ? gl.getParameter(gl.RENDERER) : 'none');
  });
  await phone.browser.close();
  await stopServer(server);
  const work = [...frames.work].sort((a, b) => a - b);
  const intervals = [...frames.intervals].sort((a, b) => a - b);
  return {
    frames: work.length,
    workMedian: percentile(work, 0.5),
    work95: percentile(work, 0.95),
    workMax: work[work.length - 1],
    framesPerSecond: 1000 / percentile(intervals, 0.5),
    memory,
    renderer,
    problems: phone.problems,
  };
}

const site = argument('--site') || siteFolder();
const visits = await firstVisits(site);
const battle = await busyBattle(site);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const ms = (value) => value.toFixed(1) + ' ms';
console.log(`first visit download     ${mb(visits.downloaded)} (service worker's copy included)`);
console.log(`  encodings              ${Object.entries(visits.encodings).map(([f, e]) => `${f} ${e}`).join(', ')}`);
console.log(`navigation -> lobby      ${ms(visits.firstLobby)} first visit, ${ms(visits.secondLobby)} second visit`);
console.log(`busy battle, per frame   median ${ms(battle.workMedian)}, 95th percentile ${ms(battle.work95)}, ` +
            `longest ${ms(battle.workMax)} over ${battle.frames} frames at ${battle.framesPerSecond.toFixed(0)} fps`);
console.log(`  WebGL                  ${battle.renderer}`);
console.log(`page memory              game ${mb(battle.memory.wasm)}, JavaScript heap ${mb(battle.memory.jsHeapUsed)} ` +
            `used of ${mb(battle.memory.jsHeapTotal)}`);
const problems = [...visits.problems, ...battle.problems];
if (problems.length) console.log(`page problems: ${problems.join('; ')}`);
const json = argument('--json');
if (json) writeFileSync(json, JSON.stringify({visits, battle}, null, 2));
