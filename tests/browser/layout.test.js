// The layout holds still: the grid and the summary keep their boxes on a
// pick and the summary stays in view; a phone shows the page without
// sideways scrolling, the picker first, with 44 px targets; a 100-team
// grid prints whole on A4 and Letter; the README's screenshots.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const s = require('./support');

let browser;
test.before(async () => { browser = await s.launch(); });
test.after(async () => { if (browser) await browser.close(); });

// Every layout shift the page has had, with or without input before it.
const watchshifts = () => {
  window.shifts = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.shifts += e.value;
  }).observe({ type: 'layout-shift', buffered: true });
};

// The boxes of the grid, its heads, the summary and the table of teams,
// in the page's own coordinates.
async function boxes(page) {
  return page.evaluate(() => {
    const box = (e) => {
      if (!e) return null;
      const r = e.getBoundingClientRect();
      return [r.left + scrollX, r.top + scrollY, r.width, r.height].map((x) => Math.round(x * 10) / 10).join(' ');
    };
    const q = (sel) => document.querySelector(sel);
    return { grid: box(q('#grid')), gridbox: box(q('.gridbox')), head: box(q('#grid thead')),
             summary: box(q('#summary')), teams: box(q('#teams')),
             picker: box(q('.picker')) };
  });
}

// Whether the summary is wholly inside the window.
async function summaryinview(page) {
  return page.evaluate(() => {
    const r = document.getElementById('summary').getBoundingClientRect();
    return r.top >= 0 && r.bottom <= innerHeight;
  });
}

test('A pick moves nothing: the grid keeps its width and place, the summary stays in view', async () => {
  for (const c of [{ dir: s.mlb2012, picks: [0, 4, 15, 18, 27] },
                   { dir: s.generated(100, 0.3, 3, 11), picks: [0, 50, 99, 97] }]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1000 });
    await page.evaluateOnNewDocument(watchshifts);
    await page.goto('file://' + s.makepage(c.dir));
    await s.settled(page);
    const before = await boxes(page);
    for (const t of c.picks) {
      await page.click('#pick-' + (t + 1));
      await s.settled(page);
      const now = await boxes(page);
      for (const key of ['grid', 'gridbox', 'head', 'teams', 'picker'])
        assert.equal(now[key], before[key], c.dir + ' ' + key + ' after picking ' + (t + 1));
      // The summary sticks to the top: its size holds, its place follows.
      assert.equal(now.summary.split(' ').slice(2).join(' '), before.summary.split(' ').slice(2).join(' '));
      assert.ok(await summaryinview(page), 'the summary is out of view after picking ' + (t + 1));
    }
    // A pick from the grid, its last row's name scrolled to, the same way.
    await page.click('#grid tbody tr:last-child th');
    await s.settled(page);
    assert.equal((await boxes(page)).grid, before.grid);
    assert.ok(await summaryinview(page));
    const shifts = await page.evaluate(() => window.shifts);
    console.log('layout shift, all picks of ' + path.basename(c.dir) + ': ' + shifts.toFixed(4));
    assert.ok(shifts < 0.01, 'layout shift ' + shifts);
    await page.close();
  }
});

test('A phone shows it without sideways scrolling, the picker first, with 44 px targets', async () => {
  for (const dir of [s.mlb2012, s.generated(100, 0.3, 3, 11)]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await page.goto('file://' + s.makepage(dir));
    await s.settled(page);
    const seen = await page.evaluate(() => {
      const size = (e) => { const r = e.getBoundingClientRect(); return [r.width, r.height]; };
      const small = [];
      document.querySelectorAll('#teams td.pick, #teams label, button, .target label, #othertarget').forEach((e) => {
        const [w, h] = size(e);
        if (e.offsetParent !== null && (h < 44 || w < 24)) small.push(e.id || e.textContent.trim().slice(0, 20));
      });
      const grid = document.querySelector('.gridbox');
      return { width: document.documentElement.scrollWidth, body: document.body.scrollWidth,
               first: document.getElementById('pick-1').getBoundingClientRect().top,
               gridscrolls: grid.scrollWidth > grid.clientWidth, small };
    });
    assert.ok(seen.width <= 390, 'the page is ' + seen.width + ' px wide');
    assert.ok(seen.body <= 390, 'the body is ' + seen.body + ' px wide');
    assert.ok(seen.first < 844, 'the first team to pick is at ' + seen.first + ' px');
    assert.ok(seen.gridscrolls, 'the grid scrolls in its own box');
    assert.deepEqual(seen.small, [], 'targets under 44 px');
    // A tap picks, and the page stays as wide as the screen.
    await page.tap('#pick-3');
    await s.settled(page);
    assert.equal(await page.evaluate(() => location.hash), '#pick=3');
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 390);
    // What each team is for the pick wraps whole in its cell, never cut.
    const cut = await page.evaluate(() => Array.from(document.querySelectorAll('#teams td.why'))
      .filter((e) => e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight)
      .map((e) => e.id + ': ' + e.textContent));
    assert.deepEqual(cut, [], 'texts cut on a phone');
    await page.close();
  }
});

test('A 100-team grid prints whole on A4 and on Letter', async () => {
  const file = s.makepage(s.generated(100, 0.3, 19, 5), ['--with', '1,2']);
  const page = await browser.newPage();
  await page.goto('file://' + file);
  await s.settled(page);
  await page.emulateMediaType('print');
  // The width a page prints on: the paper less the page's 8 mm margins.
  for (const [paper, mm] of [['A4', 210], ['Letter', 215.9]]) {
    const width = Math.floor((mm - 16) / 25.4 * 96);
    await page.setViewport({ width, height: 1000 });
    const seen = await page.evaluate(() => {
      const grid = document.getElementById('grid').getBoundingClientRect();
      const last = document.querySelector('#grid thead th:last-child').getBoundingClientRect();
      return { right: grid.right, last: last.right, page: document.documentElement.scrollWidth };
    });
    assert.ok(seen.right <= width && seen.last <= width && seen.page <= width,
              paper + ': the grid ends at ' + seen.right + ' of ' + width + ' px');
    const pdf = await page.pdf({ format: paper, printBackground: true });
    assert.ok(pdf.length > 10000, paper);
  }
  await page.close();
});

test('The screenshots of the README: desktop, phone and dark', async () => {
  fs.mkdirSync(s.outdir, { recursive: true });
  // Made as the README says, from the project's folder.
  const file = s.makepage('tests/realdata/mlb2012', ['--with', '1,5,16'], 'page.html', s.source);
  const shots = [
    { name: 'page-desktop.png', view: { width: 1400, height: 900 }, dark: false },
    { name: 'page-phone.png', view: { width: 390, height: 844, isMobile: true, hasTouch: true }, dark: false },
    { name: 'page-dark.png', view: { width: 1400, height: 900 }, dark: true },
  ];
  const sizes = [];
  for (const shot of shots) {
    const page = await browser.newPage();
    await page.setViewport(shot.view);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: shot.dark ? 'dark' : 'light' }]);
    await page.goto('file://' + file);
    await s.settled(page);
    // Four teams, the last by a click, as a player gets there.
    await page.click('#pick-19');
    await s.settled(page);
    await page.mouse.move(0, 0);
    const png = path.join(s.outdir, shot.name);
    await page.screenshot({ path: png });
    sizes.push(fs.statSync(png).size);
    const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    assert.equal(background, shot.dark ? 'rgb(22, 22, 22)' : 'rgb(255, 255, 255)');
    await page.close();
  }
  // Pictures of text and shapes, not blank ones.
  for (const size of sizes) assert.ok(size > 30000, 'a screenshot of ' + size + ' bytes');
});
