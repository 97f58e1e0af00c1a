// The web build played as a new player plays it on a phone, in headless
// Chromium with a phone's screen and touch: the splash and the lobby, a tap
// on the open cell (0, 0) and on "To battle!", the Intro left with the back
// gesture, the battle won with card drags, "Claim"; then the page reloaded
// (the conquest and the gold come back from the browser's storage) and
// reloaded again with the server gone (the service worker starts the game);
// a second tab closed right as it saves leaves the profile readable.
// Screenshots go to build/web/test-out. Any console error or unhandled
// exception on the page fails the run.
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {
  launchPhone, locate, repository, siteFolder, startServer, stopServer, touchSession, waitForNode, waitForScene,
} from './browser.mjs';

const out = process.env.DRUMFIELD_WEB_TEST_OUT || path.join(repository, 'build/web/test-out');
// A development run (its hooks answer) without the tutorial's hints, as the
// desktop's scripted sessions run.
const GAME_ARGUMENTS = '?--dev&--no-tutorial';
// Where the battle's cards go, as parts of the game's screen: the player's
// half of the field, just ahead of the leader, across its columns.
const DROP_POINTS = [[0.5, 0.47], [0.36, 0.47], [0.64, 0.47], [0.28, 0.5], [0.72, 0.5]];
const CARDS = ['unit.Peasant', 'unit.Archer', 'unit.MeteorFall', 'unit.Peasant', 'unit.LionShield'];
const BATTLE_SECONDS = 150;
const POPUP_ENTRANCE_MS = 900;

let server;
let origin;
let phone;
let touch;

before(async () => {
  mkdirSync(out, {recursive: true});
  ({server, origin} = await startServer(siteFolder()));
  phone = await launchPhone();
  touch = await touchSession(phone.page);
});

after(async () => {
  if (phone) await phone.browser.close();
  if (server?.listening) await stopServer(server);
});

function assertNoProblems() {
  assert.deepEqual(phone.problems, [], 'the page reported errors');
}

async function shot(name) {
  await phone.page.screenshot({path: path.join(out, `${name}.png`)});
}

// Taps a node once it is there and its popup has finished coming in.
async function tapNode(name) {
  await waitForNode(phone.page, name);
  await phone.page.waitForTimeout(POPUP_ENTRANCE_MS);
  const at = await waitForNode(phone.page, name);
  await touch.tap(at.x, at.y);
}

// A file of the data folder as the browser's storage holds it (not as the
// page shows it); null when there is none.
async function savedFile(name) {
  return phone.page.evaluate(async (file) => {
    const folder = Module.engineStorage.folder;
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open(folder);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const entry = await new Promise((resolve, reject) => {
      const request = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(folder + '/' + file);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    db.close();
    return entry ? new TextDecoder().decode(entry.contents) : null;
  }, name);
}

async function savedProfile() {
  const text = await savedFile('profile.json');
  return text === null ? null : JSON.parse(text);
}

async function storageSettled() {
  await phone.page.waitForFunction(() => Module.engineStorage && !Module.engineStorage.busy, null, {polling: 100});
}

test('splash, then the lobby', async () => {
  const started = Date.now();
  await phone.page.goto(origin + '/' + GAME_ARGUMENTS);
  await waitForScene(phone.page, 'lobby', 60000);
  const shown = await phone.page.evaluate(() => performance.getEntriesByType('mark').map((mark) => mark.name));
  assert.ok(shown.includes('scene-shown:splash'), `the splash was never drawn (${shown})`);
  assert.ok(shown.includes('scene-shown:lobby'), `the lobby was never drawn (${shown})`);
  console.log(`lobby up ${Date.now() - started} ms after navigation`);
  const screen = await phone.page.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return {width: box.width, height: box.height, pixels: [Module.canvas.width, Module.canvas.height],
            density: devicePixelRatio, scroll: document.scrollingElement.scrollHeight};
  });
  assert.deepEqual([screen.width, screen.height], [412, 915], 'the canvas does not fill the screen');
  // One canvas pixel for each of the screen's: not stretched, not blurred.
  assert.deepEqual(screen.pixels, [Math.floor(412 * screen.density), Math.floor(915 * screen.density)],
    `the canvas's pixels do not follow the screen's (${screen.pixels})`);
  assert.ok(screen.scroll <= 915, 'the page scrolls');
  await phone.page.waitForTimeout(800);  // the curtain lifts
  await shot('1-lobby');
  assertNoProblems();
});

test('a tap on the open cell and on "To battle!" starts its story', async () => {
  await tapNode('cell.0,0');
  await tapNode('startBattle');
  await waitForScene(phone.page, 'cutscene');
  await shot('2-cutscene');
  assertNoProblems();
});

test('the back gesture skips the story like the phone\'s back button', async () => {
  await phone.page.waitForTimeout(500);
  await phone.page.goBack();
  await waitForScene(phone.page, 'gameplay');
  assert.ok(phone.page.url().startsWith(origin), 'the back gesture left the game');
  assertNoProblems();
});

test('the battle is won with touch drags of the cards', async () => {
  const page = phone.page;
  await waitForNode(page, 'unit.Peasant');
  const screen = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
  const point = ([x, y]) => ({x: screen.left + x * screen.width, y: screen.top + y * screen.height});
  const peasant = await locate(page, 'unit.Peasant');
  await touch.drag(peasant, point(DROP_POINTS[0]));
  let shotTaken = false;
  const deadline = Date.now() + BATTLE_SECONDS * 1000;
  for (let turn = 1; Date.now() < deadline; ++turn) {
    if (await locate(page, 'Claim')) break;
    assert.ok(!(await locate(page, 'GiveUp')), 'the leader fell (the revive offer is up)');
    const card = await locate(page, CARDS[turn % CARDS.length]);
    if (card) await touch.drag(card, point(DROP_POINTS[turn % DROP_POINTS.length]));
    await page.waitForTimeout(700);
    if (!shotTaken && turn === 6) {
      await shot('3-battle');
      shotTaken = true;
    }
  }
  await waitForNode(page, 'Claim', 5000);
  await page.waitForTimeout(1200);  // the popup's entrance
  await shot('4-victory');
  assertNoProblems();
});

test('Claim leads back to the lobby with the save in the browser\'s storage', async () => {
  await tapNode('Claim');
  await waitForScene(phone.page, 'lobby');
  await storageSettled();
  const profile = await savedProfile();
  assert.ok(profile, 'no profile.json in the browser\'s storage');
  assert.deepEqual(profile.modules.WorldMapData.worlds.Grimwald.conquered, [{x: 0, y: 0}]);
  assertNoProblems();
});

test('after a reload the lobby has the conquest and the gold from the storage', async () => {
  await phone.page.reload();
  await waitForScene(phone.page, 'lobby', 60000);
  await phone.page.waitForTimeout(1000);
  await shot('5-lobby-reloaded');
  const profile = await savedProfile();
  const resources = profile.modules.PlayerResourcesData.resources;
  assert.deepEqual(profile.modules.WorldMapData.worlds.Grimwald.conquered, [{x: 0, y: 0}]);
  assert.equal(resources.Gold, 160, 'the reward\'s gold was not kept');
  assert.equal(resources.Energy, 29, 'the battle\'s energy was not kept');
  assertNoProblems();
});

// What a phone's browser does to a page sent to the background.
async function setHidden(hidden) {
  await phone.page.evaluate((state) => {
    for (const [name, value] of [['hidden', state], ['visibilityState', state ? 'hidden' : 'visible']]) {
      Object.defineProperty(document, name, {value, configurable: true});
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await storageSettled();
}

test('hidden, the page saves and leaves its notifications; analytics stay on the device', async () => {
  await setHidden(true);
  const pending = JSON.parse(await savedFile('notifications.json')).pending;
  assert.ok(pending.length >= 9, `${pending.length} notifications kept for the player's return`);
  const events = (await savedFile('analytics.jsonl')).trim().split('\n').map((line) => JSON.parse(line));
  const progress = events.filter((event) => event.name === 'progress').map((event) => event.parameters.status);
  assert.ok(progress.includes('start') && progress.includes('win'), `battle events: ${progress}`);
  await setHidden(false);
  assert.deepEqual(JSON.parse(await savedFile('notifications.json')).pending, [], 'the return did not cancel them');
  assertNoProblems();
});

test('a tab closed while it saves leaves a readable profile', async () => {
  // Closing hides the page, which saves at once; the copy into the browser's
  // storage is cut short or not, never half done.
  const second = await phone.context.newPage();
  second.on('pageerror', (error) => phone.problems.push(`unhandled in the second tab: ${error.message}`));
  await second.goto(origin + '/' + GAME_ARGUMENTS);
  await waitForScene(second, 'lobby', 60000);
  await second.close({runBeforeUnload: true});
  const profile = await savedProfile();
  assert.deepEqual(profile.modules.WorldMapData.worlds.Grimwald.conquered, [{x: 0, y: 0}]);
  assert.equal(profile.modules.PlayerResourcesData.resources.Gold, 160);
  assertNoProblems();
});

test('with the server gone the service worker starts the game', async () => {
  const page = phone.page;
  await page.evaluate(() => navigator.serviceWorker.ready);
  assert.ok(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), 'no service worker controls the page');
  await stopServer(server);
  await page.reload();
  await waitForScene(page, 'lobby', 60000);
  await page.waitForTimeout(800);
  await shot('6-lobby-offline');
  const profile = await savedProfile();
  assert.equal(profile.modules.PlayerResourcesData.resources.Gold, 160);
  assertNoProblems();
});
