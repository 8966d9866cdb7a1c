// A search that never freezes: on a 1000-team league the first paint
// comes from the answers written with the page, every click answers at
// once while the search runs in a worker, the next pick cancels it, and a
// search stopped before its proof says "at least" with its bound. The
// first paint, the clicks' times and the long tasks are printed as
// figures, not held to a time: the machine may be loaded.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

let browser;
test.before(async () => { browser = await s.launch(); });
test.after(async () => { if (browser) await browser.close(); });

// Long tasks on the page's thread, and its first paint.
const watch = () => {
  window.long = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.long.push(Math.round(e.duration));
  }).observe({ type: 'longtask', buffered: true });
};

test('A thousand teams: painted from the written answers, each click answered at once', async () => {
  // Each team meets about 8 others, by a fixed sequence.
  const dir = s.generated(1000, 0.008, 3, 12345);
  const season = s.readseason(dir);
  const file = s.makepage(dir, ['--time', '2']);
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  await page.evaluateOnNewDocument(watch);
  await page.goto('file://' + file);
  await page.waitForFunction(() => document.documentElement.classList.contains('ready'));
  // The page's first paint, which may come just after its script ran.
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  const load = await page.evaluate(() => window.long.slice());
  console.log('1000 teams: first contentful paint ' + Math.round(paint) + ' ms; long tasks while loading: ' +
              (load.length ? load.join(', ') + ' ms' : 'none'));
  assert.ok(paint > 0, 'no first paint');
  // The written answers stand at once: the largest sets, not yet proven.
  const grow = await s.textof(page, 'grow');
  assert.match(grow, /^The picks can grow to at least \d+ teams; no set has more than \d+ \(not proven/);
  await page.evaluate(() => { window.long = []; });
  const clicks = [];
  for (const t of [1, 2, 3, 500, 999]) {
    const started = Date.now();
    await page.click('#pick-' + t);
    // The table answers at once, before the search does.
    await page.waitForFunction((t) => document.getElementById('pick-' + t).checked &&
      document.getElementById('why-' + (t === 1 ? 2 : 1)).textContent !== '', {}, t);
    clicks.push(Date.now() - started);
    assert.equal(await s.textof(page, 'working'), 'Searching\u2026', 'no sign of work after picking ' + t);
  }
  const long = await page.evaluate(() => window.long.slice());
  console.log('1000 teams: clicks answered in ' + clicks.join(', ') + ' ms; long tasks: ' +
              (long.length ? long.join(', ') + ' ms' : 'none'));
  // The picks' rows as the season says, the search still at work or done.
  const picks = [0, 1, 2, 499, 998];
  const classes = await page.evaluate(() => Array.from(document.querySelectorAll('#teams tbody tr')).map((r) => r.className));
  for (let t = 0; t < season.n; t++) {
    const picked = picks.includes(t), out = picks.some((p) => p !== t && season.meet(t, p));
    assert.equal(classes[t], picked ? 'picked' : out ? 'out' : 'free', 'team ' + (t + 1));
  }
  // The search gives up within its limit and says what it proved.
  await s.settled(page);
  const done = await s.textof(page, 'grow');
  const m = /^The picks can grow to at least (\d+) teams; no set has more than (\d+) \(not proven/.exec(done);
  assert.ok(m, done);
  const set = await s.listed(page, 'completion');
  assert.equal(String(set.length), m[1]);
  assert.ok(Number(m[2]) >= set.length);
  for (const p of picks) assert.ok(set.includes(p));
  for (let i = 0; i < set.length; i++)
    for (let j = i + 1; j < set.length; j++) assert.ok(!season.meet(set[i], set[j]));
  assert.match(await s.textof(page, 'sumgrow'), /^at least \d+ teams, at most \d+$/);
  await page.close();
});

test('The next pick cancels the search before it, whose answer never shows', async () => {
  const dir = s.generated(1000, 0.008, 3, 12345);
  const page = await browser.newPage();
  await page.goto('file://' + s.makepage(dir, ['--time', '0.5']));
  await page.waitForFunction(() => document.documentElement.classList.contains('ready'));
  // Workers the page made, and how many it ended.
  const made = await page.evaluate(() => {
    window.workers = 0;
    window.ended = 0;
    const real = window.Worker;
    window.Worker = function (url) {
      const w = new real(url);
      window.workers++;
      const end = w.terminate.bind(w);
      w.terminate = () => { window.ended++; end(); };
      return w;
    };
    return true;
  });
  assert.ok(made);
  await page.click('#pick-1');
  await page.click('#pick-2');
  await s.settled(page);
  const seen = await page.evaluate(() => [window.workers, window.ended]);
  // A worker of each kind for the first pick, both ended by the second.
  assert.ok(seen[1] >= 2, 'workers made ' + seen[0] + ', ended ' + seen[1]);
  assert.equal(await page.evaluate(() => location.hash), '#pick=1,2');
  assert.match(await s.textof(page, 'grow'), /^The picks can grow to/);
  await page.close();
});

test('The tighter bound of the written and the searched answers is shown', async () => {
  const dir = s.generated(1000, 0.008, 3, 12345);
  const file = s.makepage(dir, ['--time', '2']);
  const html = require('fs').readFileSync(file, 'utf8');
  const written = JSON.parse(/<script type="application\/json" id="data">([^]*?)<\/script>/.exec(html)[1]).answers[0];
  assert.equal(written.proven, false);
  const page = await browser.newPage();
  await page.goto('file://' + file + '#pick=');
  await s.settled(page);
  const m = /at least (\d+) teams; no set has more than (\d+)/.exec(await s.textof(page, 'grow'));
  assert.ok(m);
  assert.ok(Number(m[1]) >= written.value, 'found ' + m[1] + ', written ' + written.value);
  assert.ok(Number(m[2]) <= written.bound, 'bound ' + m[2] + ', written ' + written.bound);
  await page.close();
});
