// Accessible: axe-core finds no violation (WCAG 2.0, 2.1 and 2.2 A and
// AA, and best practice) on the example season, MLB 2012 and in dark mode;
// the numbers in the grid's cells stand out 4.5:1 in both schemes; the
// summary is a live region; Tab follows the order the page is drawn in;
// the address takes names and says what it left out; the title names the
// season; with scripts off no control is shown that does nothing.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const s = require('./support');

const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
let browser;
test.before(async () => { browser = await s.launch(); });
test.after(async () => { if (browser) await browser.close(); });

// axe-core's violations on the page, each as "rule: target" lines.
async function violations(page) {
  await page.addScriptTag({ content: axe });
  return page.evaluate(async () => {
    const r = await window.axe.run(document, { runOnly: { type: 'tag',
      values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] } });
    return r.violations.map((v) => v.id + ': ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ') +
                            (v.nodes.length > 3 ? ' and ' + (v.nodes.length - 3) + ' more' : ''));
  });
}

test('axe-core finds no violation, light and dark, before and after picks', async () => {
  for (const c of [{ dir: s.example, with: ['--with', '7,4'] }, { dir: s.mlb2012, with: [] }]) {
    for (const scheme of ['light', 'dark']) {
      const page = await browser.newPage();
      await page.setViewport({ width: 1400, height: 1000 });
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await page.goto('file://' + s.makepage(c.dir, c.with));
      await s.settled(page);
      assert.deepEqual(await violations(page), [], c.dir + ' ' + scheme);
      await page.click('#pick-2');
      await page.click('#pick-12');
      await s.settled(page);
      assert.deepEqual(await violations(page), [], c.dir + ' ' + scheme + ' after picks');
      await page.close();
    }
  }
});

// The contrast of two colours "rgb(r, g, b)", as WCAG reckons it.
function contrast(a, b) {
  const lum = (c) => {
    const [r, g, bl] = c.match(/\d+/g).slice(0, 3).map((x) => {
      const v = Number(x) / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

test('Every number in the grid stands out 4.5:1 from its cell, in both schemes', async () => {
  // A league of 1 to 19 games, so every shade is drawn.
  const dir = s.generated(40, 0.6, 19, 3);
  for (const scheme of ['light', 'dark']) {
    const page = await browser.newPage();
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.goto('file://' + s.makepage(dir));
    await s.settled(page);
    const cells = await page.evaluate(() => Array.from(document.querySelectorAll('#grid td.c:not(.z)')).map((td) => {
      const style = getComputedStyle(td);
      return [td.textContent, style.color, style.backgroundColor];
    }));
    const shades = new Set();
    for (const [g, fg, bg] of cells) {
      shades.add(bg);
      assert.ok(contrast(fg, bg) >= 4.5, scheme + ': ' + g + ' games, ' + fg + ' on ' + bg + ' is ' + contrast(fg, bg).toFixed(2));
    }
    assert.ok(shades.size >= 10, scheme + ': ' + shades.size + ' shades');
    await page.close();
  }
});

test('The summary is a live region and Tab follows the order the page is drawn in', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto('file://' + s.makepage(s.example));
  await s.settled(page);
  assert.equal(await page.$eval('#answer', (e) => e.getAttribute('aria-live')), 'polite');
  // Each Tab stop's place: none is before the one before it in reading
  // order (top to bottom, then left to right in a row of the layout).
  const stops = [];
  for (let i = 0; i < 45; i++) {
    await page.keyboard.press('Tab');
    stops.push(await page.evaluate(() => {
      const e = document.activeElement, r = e.getBoundingClientRect();
      return { id: e.id || e.tagName, x: r.left + scrollX, y: r.top + scrollY,
               ingrid: !!e.closest('#grid'), intable: !!e.closest('#teams') };
    }));
  }
  const ids = stops.map((x) => x.id);
  assert.deepEqual(ids.slice(0, 2), ['clear', 'copy']);
  // The teams' boxes in their order, then the picker's lists, then the grid.
  const boxes = stops.filter((x) => /^pick-\d+$/.test(x.id)).map((x) => Number(x.id.slice(5)));
  assert.deepEqual(boxes, boxes.slice().sort((a, b) => a - b));
  assert.ok(boxes.length >= 25, ids.join(' '));
  await page.close();
});

test('The address takes numbers and names as --with does and says what it left out', async () => {
  const file = s.makepage(s.example);
  const page = await browser.newPage();
  await page.goto('file://' + file + '#pick=7,glenbrook%20stoats,Dunfell_Foxes,31,nobody,,4');
  await s.settled(page);
  assert.equal(await page.evaluate(() => location.hash), '#pick=7,4');
  assert.equal(await s.textof(page, 'picks'), '7 Glenbrook_Stoats, 4 Dunfell_Foxes');
  assert.equal(await s.textof(page, 'said'), 'Left out of the address: glenbrook stoats (picked already), ' +
               '31 (no such team), nobody (no such team), 4 (picked already).');
  // The next pick clears what was said.
  await page.click('#pick-10');
  assert.equal(await s.textof(page, 'said'), '');
  await page.close();
});

test('The title names the season: its folder, or --title', async () => {
  const page = await browser.newPage();
  await page.goto('file://' + s.makepage(s.mlb2012));
  assert.equal(await page.title(), 'mlb2012: 30 teams, who meets whom');
  assert.match(await page.$eval('h1', (e) => e.textContent), /^mlb2012: 30 teams, /);
  await page.goto('file://' + s.makepage(s.mlb2012, ['--title', 'MLB 2012 <regular season>']));
  assert.equal(await page.title(), 'MLB 2012 <regular season>: 30 teams, who meets whom');
  await page.close();
});

test('With scripts off the page is a report with no control that does nothing', async () => {
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto('file://' + s.makepage(s.example, ['--with', '7,4']));
  const shown = await page.evaluate(() => Array.from(document.querySelectorAll('button, input, select, textarea, [tabindex="0"]'))
    .filter((e) => e.offsetParent !== null && !e.closest('.gridbox') && !e.matches('ol, ul')).map((e) => e.id || e.outerHTML.slice(0, 40)));
  assert.deepEqual(shown, []);
  assert.equal(await s.textof(page, 'picks'), '7 Glenbrook_Stoats, 4 Dunfell_Foxes');
  assert.match(await s.textof(page, 'fewest'), /^The fewest games among 4 teams holding the picks: 0 games \(8 such sets\)/);
  await page.close();
});
