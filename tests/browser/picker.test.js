// The picker driven by real clicks and keys in headless Chromium: every
// figure of the summary against teamplan best --with --count and fewest K
// --with --count, on a real season, the example season, a round robin and
// a generated league; every team stays pickable and shows its cost.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

let browser;
test.before(async () => { browser = await s.launch(); });
test.after(async () => { if (browser) await browser.close(); });

function plural(g, one, many) { return g + ' ' + (g === 1 ? one : many); }
function times(g) { return g === 1 ? 'once' : g === 2 ? 'twice' : g + ' times'; }

// Everything the page says for the picks (0-based, in pick order) and the
// target size k, against the season and the command line.
async function checkstate(page, dir, season, picks, k) {
  const where = dir + ' picks ' + picks.map((p) => p + 1).join(',') + ' k ' + k;
  let among = 0;
  for (let a = 0; a < picks.length; a++)
    for (let b = a + 1; b < picks.length; b++) among += season.games(picks[a], picks[b]);
  assert.equal(await s.textof(page, 'sumgames'), String(among), where);
  // Every team can be picked; one that meets a pick says what it costs.
  const rows = await page.evaluate((n) => {
    const out = [];
    for (let t = 1; t <= n; t++) {
      const box = document.getElementById('pick-' + t);
      out.push({ disabled: box.disabled, checked: box.checked,
                 why: document.getElementById('why-' + t).textContent,
                 added: document.getElementById('added-' + t).textContent });
    }
    return out;
  }, season.n);
  for (let t = 0; t < season.n; t++) {
    const row = rows[t], picked = picks.includes(t);
    assert.equal(row.disabled, false, where + ' team ' + (t + 1) + ' is disabled');
    assert.equal(row.checked, picked, where + ' team ' + (t + 1));
    if (picked) continue;
    const met = picks.filter((p) => season.meet(t, p));
    const cost = met.reduce((sum, p) => sum + season.games(t, p), 0);
    assert.equal(row.added, String(cost), where + ' team ' + (t + 1));
    if (met.length)
      assert.equal(row.why, '\u2717 +' + plural(cost, 'game', 'games') + ': plays ' +
        met.map((p) => season.names[p] + ' ' + times(season.games(t, p))).join(', '), where);
  }
  // How far the picks grow among teams that never meet: as best says.
  const best = s.cli(0, dir, picks);
  if (best === '0 0') {
    assert.match(await s.textof(page, 'grow'), /^No set of teams that never meet holds the picks: /, where);
  } else {
    assert.equal((await s.textof(page, 'largest')) + ' ' + (await s.textof(page, 'largestcount')), best, where);
    const set = await s.listed(page, 'completion');
    assert.equal(set.length, Number(best.split(' ')[0]), where);
    for (const p of picks) assert.ok(set.includes(p), where);
    for (const a of set) for (const b of set) assert.ok(a === b || !season.meet(a, b), where);
  }
  // The fewest games of k teams holding the picks: as fewest says.
  if (picks.length > k) return;
  const fewest = s.cli(k, dir, picks);
  const shown = (await s.textof(page, 'fewestgames')).replace(/ games?$/, '');
  const count = picks.length === k ? '1' : await s.textof(page, 'fewestcount');
  assert.equal(shown + ' ' + count, fewest, where);
  assert.equal(await s.textof(page, 'sumk'), String(k), where);
  assert.match(await s.textof(page, 'sumfewest'), new RegExp('^' + shown + ' '), where);
  const set = await s.listed(page, 'fewestset');
  assert.equal(set.length, k, where);
  for (const p of picks) assert.ok(set.includes(p), where);
  let inset = 0;
  for (let a = 0; a < set.length; a++)
    for (let b = a + 1; b < set.length; b++) inset += season.games(set[a], set[b]);
  assert.equal(String(inset), shown, where);
}

// Picks the teams one by one by clicks on their boxes, checking the page
// after each; then the target sizes 5 and (typed) 6.
async function pickby(dir, sequence) {
  const season = s.readseason(dir);
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto('file://' + s.makepage(dir));
  await s.settled(page);
  await checkstate(page, dir, season, [], 4);
  const picks = [];
  for (const t of sequence) {
    await page.click('#pick-' + (t + 1));
    picks.push(t);
    await s.settled(page);
    await checkstate(page, dir, season, picks, picks.length <= 4 ? 4 : picks.length);
  }
  await page.click('input[name=target][value="5"]');
  await s.settled(page);
  await checkstate(page, dir, season, picks, 5);
  await page.click('#othertarget', { clickCount: 3 });
  await page.keyboard.type('6');
  await page.keyboard.press('Tab');
  await s.settled(page);
  await checkstate(page, dir, season, picks, 6);
  // Back to 4 and one team off by its box again.
  await page.click('input[name=target][value="4"]');
  await page.click('#pick-' + (sequence[0] + 1));
  await s.settled(page);
  await checkstate(page, dir, season, picks.slice(1), 4);
  await page.close();
}

test('MLB 2012: four teams reached by clicks, every figure as the command line says', async () => {
  // ANA, BOS, MIL, NYN: the fewest games of four teams there (11).
  await pickby(s.mlb2012, [0, 4, 15, 18]);
  await pickby(s.mlb2012, [7, 25, 3]);
});

test('The example season, by clicks', async () => {
  await pickby(s.example, [6, 3, 9, 0]);
});

test('A round robin: every team meets every other and all stay pickable', async () => {
  const names = [];
  for (let t = 1; t <= 12; t++) names.push('Club' + t);
  const dir = s.writeleague(s.scratch(), names, (a, b) => 1 + (a * b + a + b) % 3);
  await pickby(dir, [1, 4, 7]);
});

test('A generated league of 40 teams', async () => {
  await pickby(s.generated(40, 0.25, 4, 7), [2, 11, 30, 5, 17]);
});

test('The set of the fewest games is taken with one click', async () => {
  const season = s.readseason(s.mlb2012);
  const page = await browser.newPage();
  await page.goto('file://' + s.makepage(s.mlb2012) + '#pick=1');
  await s.settled(page);
  const set = await s.listed(page, 'fewestset');
  await page.click('#take');
  await s.settled(page);
  const picked = await page.evaluate(() => location.hash);
  assert.equal(picked, '#pick=' + [0].concat(set.filter((t) => t !== 0)).map((t) => t + 1).join(','));
  await checkstate(page, s.mlb2012, season, [0].concat(set.filter((t) => t !== 0)), 4);
  await page.close();
});

// The rows' states, the teams meeting none of the picks and the largest
// sets, for picks given in the address, against the season and best.
async function checkaddress(page, dir, season, picks) {
  const where = dir + ' #pick=' + picks.map((p) => p + 1).join(',');
  const classes = await page.evaluate((n) => {
    const out = [];
    for (let t = 1; t <= n; t++) out.push(document.getElementById('team-' + t).className);
    return out;
  }, season.n);
  const compatible = [];
  for (let t = 0; t < season.n; t++) {
    const picked = picks.includes(t), meets = picks.some((p) => p !== t && season.meet(t, p));
    if (!picked && !meets) compatible.push(t);
    assert.equal(classes[t], picked ? 'picked' : meets ? 'out' : picks.length ? 'free' : '', where + ' team ' + (t + 1));
  }
  assert.deepEqual(await s.listed(page, 'compatible'), compatible, where);
  assert.equal(await s.textof(page, 'compatiblecount'), String(compatible.length), where);
  await checkstate(page, dir, season, picks, picks.length <= 4 ? 4 : picks.length);
}

test('Picks from the address agree with best and fewest', async () => {
  const cases = [
    { dir: s.example, picks: [[], [6], [6, 3], [6, 3, 9], [0, 1], [29, 0, 14]] },
    { dir: s.mlb2012, picks: [[], [0], [7, 25], [3, 18], [12]] },
  ];
  const page = await browser.newPage();
  for (const c of cases) {
    const season = s.readseason(c.dir), file = s.makepage(c.dir);
    for (const picks of c.picks) {
      await page.goto('about:blank');
      await page.goto('file://' + file + '#pick=' + picks.map((p) => p + 1).join(','));
      await s.settled(page);
      await checkaddress(page, c.dir, season, picks);
    }
  }
  // Without #pick the page starts from --with.
  await page.goto('file://' + s.makepage(s.example, ['--with', '7,4']));
  await s.settled(page);
  await checkaddress(page, s.example, s.readseason(s.example), [6, 3]);
  await page.close();
});

// Clicks and keys as a person gives them: a click on a name in the grid,
// Enter on a team's box, the arrow keys in the grid and Enter and Space
// there; the focused cell's row and column heads are lit.
test('Picks by click and by keyboard', async () => {
  const season = s.readseason(s.example);
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto('file://' + s.makepage(s.example));
  await s.settled(page);
  const entries = await page.evaluate(() => history.length);
  const hash = () => page.evaluate(() => location.hash);
  const focused = () => page.evaluate(() => {
    const c = document.activeElement;
    return c.parentNode.rowIndex + ':' + c.cellIndex;
  });
  const lit = () => page.evaluate(() => Array.from(document.querySelectorAll('#grid th.hl'))
    .map((h) => h.getAttribute('data-team')).join(','));
  await page.click('#grid th[scope=row][data-team="7"]');
  assert.equal(await hash(), '#pick=7');
  await page.focus('#pick-4');
  await page.keyboard.press('Enter');
  assert.equal(await hash(), '#pick=7,4');
  await page.focus('#grid tbody tr:nth-child(1) td:nth-of-type(2)');
  assert.equal(await focused(), '1:2');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(), '2:2');
  assert.equal(await lit(), '2,2');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(), '2:3');
  assert.equal(await lit(), '3,2');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(), '2:1');
  // Row 2 meets 7 and is picked all the same, with its cost.
  await page.keyboard.press('Enter');
  assert.equal(await hash(), '#pick=7,4,2');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press(' ');
  assert.equal(await hash(), '#pick=7,4,2,1');
  await page.keyboard.press(' ');
  assert.equal(await hash(), '#pick=7,4,2');
  await s.settled(page);
  await checkaddress(page, s.example, season, [6, 3, 1]);
  // Each pick replaced the address's entry instead of adding one.
  assert.equal(await page.evaluate(() => history.length), entries);
  await page.close();
});

// The next teams ranked by the games they add: the column sorts both
// ways at a click on its head, and stays sorted as picks change.
test('The teams sort by the games they add to the picks', async () => {
  const season = s.readseason(s.mlb2012);
  const page = await browser.newPage();
  await page.goto('file://' + s.makepage(s.mlb2012) + '#pick=1,5');
  await s.settled(page);
  const order = () => page.evaluate(() => Array.from(document.querySelectorAll('#teams tbody tr'))
    .map((r) => parseInt(r.id.slice(5), 10) - 1));
  const added = (t, picks) => picks.reduce((sum, p) => sum + season.games(t, p), 0);
  const ranked = (picks, down) => {
    const rest = [];
    for (let t = 0; t < season.n; t++) if (!picks.includes(t)) rest.push(t);
    // Ties by number; the picks last by number (first when turned round).
    rest.sort((a, b) => (down ? added(b, picks) - added(a, picks) : added(a, picks) - added(b, picks)) || a - b);
    const sorted = picks.slice().sort((a, b) => a - b);
    return down ? sorted.concat(rest) : rest.concat(sorted);
  };
  await page.click('#teams th[data-sort=added] button');
  assert.deepEqual(await order(), ranked([0, 4], false));
  assert.equal(await page.$eval('#teams th[data-sort=added]', (e) => e.getAttribute('aria-sort')), 'ascending');
  await page.click('#pick-16');
  await s.settled(page);
  assert.deepEqual(await order(), ranked([0, 4, 15], false));
  await page.click('#teams th[data-sort=added] button');
  assert.equal(await page.$eval('#teams th[data-sort=added]', (e) => e.getAttribute('aria-sort')), 'descending');
  assert.deepEqual(await order(), ranked([0, 4, 15], true));
  await page.click('#teams th[data-sort=no] button');
  assert.deepEqual(await order(), Array.from({ length: season.n }, (_, t) => t));
  await page.close();
});
