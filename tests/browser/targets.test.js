// The grid's names are targets a pointer can hit: at least 24 by 24 px
// on a desktop and 44 by 44 px on a phone, each picking its own team when
// clicked or tapped near its edge.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

let browser;
test.before(async () => { browser = await s.launch(); });
test.after(async () => { if (browser) await browser.close(); });

// The grid's name heads smaller than least px either way, as "team w x h".
async function small(page, least) {
  return page.evaluate((least) => Array.from(document.querySelectorAll('#grid th[data-team]')).map((h) => {
    const r = h.getBoundingClientRect();
    return { team: h.getAttribute('data-team'), w: r.width, h: r.height };
  }).filter((x) => x.w < least || x.h < least).map((x) => x.team + ' ' + x.w + ' x ' + x.h), least);
}

// The point least - 2 px into the head of team t across its row or its
// column (down a row's name, along a column's), scrolled into view.
async function near(page, where, t, least) {
  const head = await page.$('#grid ' + where + ' th[data-team="' + t + '"]');
  await head.evaluate((h) => h.scrollIntoView({ block: 'center', inline: 'center' }));
  const box = await head.boundingBox();
  return where === 'tbody' ? { x: box.x + box.width / 2, y: box.y + least - 2 }
    : { x: box.x + least - 2, y: box.y + box.height / 2 };
}

test('The grid\'s names are 24 px targets on a desktop and 44 px on a phone', async () => {
  for (const c of [{ view: { width: 1400, height: 1000 }, least: 24 },
                   { view: { width: 390, height: 844, isMobile: true, hasTouch: true }, least: 44 }]) {
    for (const dir of [s.mlb2012, s.generated(100, 0.3, 3, 11)]) {
      const where = dir + ' at ' + c.view.width + ' px';
      const page = await browser.newPage();
      await page.setViewport(c.view);
      await page.goto('file://' + s.makepage(dir));
      await s.settled(page);
      assert.deepEqual(await small(page, c.least), [], where + ': heads under ' + c.least + ' px');
      // A row's name and a column's name, hit near their far edge.
      const row = await near(page, 'tbody', 3, c.least);
      if (c.view.isMobile) await page.touchscreen.tap(row.x, row.y);
      else await page.mouse.click(row.x, row.y);
      assert.equal(await page.evaluate(() => location.hash), '#pick=3', where);
      await s.settled(page);
      const column = await near(page, 'thead', 7, c.least);
      if (c.view.isMobile) await page.touchscreen.tap(column.x, column.y);
      else await page.mouse.click(column.x, column.y);
      assert.equal(await page.evaluate(() => location.hash), '#pick=3,7', where);
      await s.settled(page);
      await page.close();
    }
  }
});
