// The summary's numbers sit in their words: "Picked (4):" and "Fewest
// games for 4 teams:" as they are drawn, read and copied, with no room
// around the number, while what follows them keeps its place as the
// number grows from one digit to two.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

let browser;
test.before(async () => { browser = await s.launch(); });
test.after(async () => { if (browser) await browser.close(); });

// The number of id as drawn: the room between it and the characters
// beside it (the ends of the text before and after it), the text of its
// line as selected and copied, and where the text after its words starts.
async function drawn(page, id, after) {
  return page.evaluate((id, after) => {
    const number = document.getElementById(id);
    const rect = (node, from, to) => {
      const r = document.createRange();
      r.setStart(node, from);
      r.setEnd(node, to);
      return r.getBoundingClientRect();
    };
    // The last character before the number and the first after it.
    const before = number.previousSibling, next = number.nextSibling;
    const left = rect(before, before.length - 1, before.length);
    const right = rect(next, 0, 1);
    const digits = rect(number.firstChild, 0, number.firstChild.length);
    const line = number.closest('.part') || number.closest('.line');
    const range = document.createRange();
    range.selectNodeContents(line);
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    const copied = selection.toString();
    selection.removeAllRanges();
    return { gaps: [digits.left - left.right, right.left - digits.right], copied,
             line: line.innerText, next: document.getElementById(after).getBoundingClientRect().left };
  }, id, after);
}

test('"Picked (N):" and "Fewest games for K teams:" hold no room around the number, and nothing after them moves', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto('file://' + s.makepage(s.example));
  await s.settled(page);
  let place = null;
  // Ten teams by clicks: the count goes from one digit to two.
  for (let t = 1; t <= 10; t++) {
    await page.click('#pick-' + t);
    await s.settled(page);
    const seen = await drawn(page, 'pickcount', 'picks');
    for (const gap of seen.gaps) assert.ok(Math.abs(gap) < 1, t + ' picks: ' + gap + ' px beside the count');
    assert.match(seen.line, new RegExp('^Picked \\(' + t + '\\): 1 Ashvale'), 'drawn');
    assert.match(seen.copied, new RegExp('^Picked \\(' + t + '\\): 1 Ashvale'), 'copied');
    if (place === null) place = seen.next;
    assert.equal(seen.next, place, 'the picks moved at ' + t);
  }
  await page.click('#clear');
  await s.settled(page);
  // The set size 4, then 5 and 12 typed: "Fewest games for 12 teams:".
  place = null;
  for (const k of ['4', '5', '12']) {
    if (k === '5') await page.click('input[name=target][value="5"]');
    if (k === '12') {
      await page.click('#othertarget', { clickCount: 3 });
      await page.keyboard.type(k);
      await page.keyboard.press('Tab');
    }
    await s.settled(page);
    const seen = await drawn(page, 'sumk', 'sumfewest');
    for (const gap of seen.gaps) assert.ok(Math.abs(gap) < 1, 'set size ' + k + ': ' + gap + ' px beside it');
    assert.match(seen.line, new RegExp('^Fewest games for ' + k + ' teams: \\d'), 'drawn');
    assert.match(seen.copied, new RegExp('^Fewest games for ' + k + ' teams: \\d'), 'copied');
    if (place === null) place = seen.next;
    assert.equal(seen.next, place, 'the answer moved at set size ' + k);
  }
  // A screen reader hears the same words.
  const heard = await page.evaluate(() => document.getElementById('answer').textContent);
  assert.match(heard, /Fewest games for 12 teams: \d/);
  await page.close();
});
