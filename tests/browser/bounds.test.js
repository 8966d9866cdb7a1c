// A search stopped before it proved a bound says "no bound proven yet",
// as the terminal does, and never shows a bound that proves nothing: one
// on the largest sets not below the teams that can join the picks, one on
// the fewest games not above the games among the picks. On a 600-team
// league where nearly every two teams meet: the answers written with the
// page (scripts off, and while the page's own search runs) and the
// page's search stopped at its time.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const s = require('./support');

let browser;
test.before(async () => { browser = await s.launch(); });
test.after(async () => { if (browser) await browser.close(); });

const dir = s.generated(600, 0.99, 3, 7);
const season = s.readseason(dir);

// The teams that can be in a set with the picks (0-based), the picks too.
function open(picks) {
  let teams = 0;
  for (let t = 0; t < season.n; t++) teams += !picks.some((p) => p !== t && season.meet(t, p));
  return teams;
}
// The games among the picks.
function among(picks) {
  let g = 0;
  for (let a = 0; a < picks.length; a++)
    for (let b = a + 1; b < picks.length; b++) g += season.games(picks[a], picks[b]);
  return g;
}

// Every bound the text of the page's parts (a selector) shows for the
// picks, each with whether it proves anything.
async function bounds(page, picks, parts = 'body') {
  const text = await page.evaluate((parts) => Array.from(document.querySelectorAll(parts))
    .map((e) => e.innerText).join('\n'), parts);
  const seen = [];
  for (const m of text.matchAll(/(?:no set has more than|at most) (\d+)/g))
    seen.push({ said: m[0], proves: Number(m[1]) < open(picks) });
  for (const m of text.matchAll(/(?:no set plays fewer than|at least) (\d+)(?: games?|,)/g))
    seen.push({ said: m[0], proves: Number(m[1]) > among(picks) });
  return { text, seen };
}

// The page with its searches held: a worker that never answers.
const held = () => {
  window.Worker = function () { this.postMessage = () => {}; this.terminate = () => {}; };
};

test('The answers written with the page say "no bound proven yet" for a bound that proves nothing', async () => {
  const file = s.makepage(dir, ['--time', '0']);
  const html = fs.readFileSync(file, 'utf8');
  const answers = JSON.parse(/<script type="application\/json" id="data">([^]*?)<\/script>/.exec(html)[1]).answers;
  // Stopped at once, before any bound (what this league is for).
  const best = answers.find((a) => a.k === 0), four = answers.find((a) => a.k === 4);
  assert.ok(!best.proven && best.bound >= open([]), JSON.stringify(best));
  assert.ok(!four.proven && four.bound <= 0, JSON.stringify(four));
  for (const scripts of [false, true]) {
    const where = scripts ? 'with its search held' : 'with scripts off';
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1000 });
    await page.setJavaScriptEnabled(scripts);
    if (scripts) await page.evaluateOnNewDocument(held);
    await page.goto('file://' + file);
    const { text, seen } = await bounds(page, []);
    assert.deepEqual(seen.filter((b) => !b.proves), [], where);
    assert.match(await s.textof(page, 'grow'), new RegExp('^The picks can grow to at least ' + best.value +
                 ' teams; no bound proven yet \\(.*not proven.*\\); the largest found:$'), where);
    assert.match(await s.textof(page, 'sumgrow'), new RegExp('^at least ' + best.value + ' teams, no bound proven yet'), where);
    assert.match(await s.textof(page, 'fewest'), new RegExp('^The fewest games among 4 teams: no bound proven yet; ' +
                 'the fewest found: ' + four.value + ' games? \\(.*not proven.*\\):$'), where);
    assert.match(await s.textof(page, 'sumfewest'), new RegExp('^' + four.value + ' found, no bound proven yet'), where);
    assert.equal(await s.textof(page, 'largestupper'), null, where);
    assert.equal(await s.textof(page, 'fewestlower'), null, where);
    // The answers computed when the page was written, as the terminal says them.
    assert.match(text, new RegExp('at least ' + best.value + ' teams \\(not proven: no bound proven yet\\)'), where);
    assert.match(text, new RegExp('\\n' + four.value + ' games? \\(not proven: no bound proven yet\\)'), where);
    await page.close();
  }
});

test('The page\'s own search stopped at its time says "no bound proven yet", or a bound that proves something', async () => {
  // Sets of 8 and 16 teams of 600: the search in the page stops before its proof.
  for (const [picks, k] of [[[], 8], [[0, 1], 16]]) {
    const where = 'picks ' + picks.map((p) => p + 1).join(',') + ', ' + k + ' teams';
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1000 });
    await page.goto('file://' + s.makepage(dir, ['--time', '0.2']) + '#pick=' + picks.map((p) => p + 1).join(','));
    await s.settled(page);
    await page.click('#othertarget', { clickCount: 3 });
    await page.keyboard.type(String(k));
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => document.getElementById('working').textContent !== '');
    await s.settled(page);
    const fewest = await s.textof(page, 'fewest');
    assert.match(fewest, new RegExp('^The fewest games among ' + k + ' teams.*\\(not proven: the search stopped\\):$'), where);
    // The summary and the picker, which answer for the picks.
    const { seen } = await bounds(page, picks, '#summary, .picker');
    assert.deepEqual(seen.filter((b) => !b.proves), [], where);
    if (picks.length === 0) {
      assert.match(fewest, /: no bound proven yet; the fewest found: \d+ games/, where);
      assert.match(await s.textof(page, 'sumfewest'), /^\d+ found, no bound proven yet$/, where);
    } else {
      // With two picks the search has a bound past their games, and shows it.
      const lower = Number(await s.textof(page, 'fewestlower').then((t) => t.replace(/ games?$/, '')));
      assert.ok(lower > among(picks), where + ': ' + fewest);
      assert.match(await s.textof(page, 'sumfewest'), new RegExp('^at least ' + lower + ', \\d+ found$'), where);
    }
    await page.close();
  }
});

test('A stopped search whose bound has reached the games found says they are the fewest, only not all counted', async () => {
  // 1000 teams, 3 in 10 pairs meeting: five teams playing no game are found
  // at once, their count is not.
  const file = s.makepage(s.generated(1000, 0.3, 1, 2), ['--time', '0']);
  const html = fs.readFileSync(file, 'utf8');
  const five = JSON.parse(/<script type="application\/json" id="data">([^]*?)<\/script>/.exec(html)[1]).answers
    .find((a) => a.k === 5);
  assert.equal(five.counted, false, JSON.stringify(five));
  assert.equal(five.proven, true, JSON.stringify(five));
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto('file://' + file);
  const text = await page.evaluate(() => document.querySelector('.answers').innerText);
  assert.match(text, /The fewest games among 5 teams\n+0 games \(stopped before every such set was counted\)/);
  await page.close();
});
