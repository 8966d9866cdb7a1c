// What the page's browser tests share: headless Chromium in a fresh
// profile, teamplan run for pages and for the answers the page must
// match, leagues written to scratch folders, and a league's games read
// plainly from its files, apart from the readers under test.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const teamplan = process.env.TEAMPLAN;
const source = process.env.SOURCE_DIR || path.resolve(__dirname, '../..');
const outdir = process.env.OUTPUT_DIR || fs.mkdtempSync(path.join(os.tmpdir(), 'pageout'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const example = path.join(source, 'examples/season');
const mlb2012 = path.join(source, 'tests/realdata/mlb2012');

// A scratch folder, removed when the process ends.
const scratches = [];
function scratch() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pagetest'));
  scratches.push(dir);
  return dir;
}
process.on('exit', () => {
  for (const dir of scratches) fs.rmSync(dir, { recursive: true, force: true });
});

// Chromium with the flags every test run uses, in a profile of its own.
async function launch() {
  const profile = scratch();
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, headless: true, args,
    protocolTimeout: 120000 });
}

// teamplan with args (in folder cwd when given); its status, output and
// error output.
function run(args, cwd) {
  const r = spawnSync(teamplan, args, { encoding: 'utf8', timeout: 120000, cwd });
  return { status: r.status, out: r.stdout, err: r.stderr };
}

// Writes the page of dir with the extra arguments to a file; its path.
function makepage(dir, extra = [], name = 'page.html', cwd = undefined) {
  const file = path.join(scratch(), name);
  const r = run(['page', dir, '-o', file, ...extra], cwd);
  if (r.status !== 0) throw new Error('teamplan page: ' + r.err);
  return file;
}

// "S C" from best --count or fewest K --count with the picks (0-based).
function cli(k, dir, picks) {
  const args = k === 0 ? ['best', dir, '--count'] : ['fewest', String(k), dir, '--count'];
  if (picks.length) args.push('--with', picks.map((p) => p + 1).join(','));
  const r = run(args);
  return r.out.trim();
}

// A league read as plain decimal values: n, names, games(a, b).
function readseason(dir) {
  const names = fs.readFileSync(path.join(dir, 'teams.dat'), 'utf8').split(/\s+/).filter((s) => s);
  const n = names.length;
  const values = fs.readFileSync(path.join(dir, 'numbers.dat'), 'utf8').split(/\s+/).filter((s) => s).map(Number);
  const entry = (a, b) => values[a * n + b] || 0;
  const of = (v) => (v < 0 ? 1 : v); // a negative entry counts as one game
  const games = (a, b) => Math.max(of(entry(a, b)), of(entry(b, a)));
  return { n, names, games, meet: (a, b) => games(a, b) > 0 };
}

// Writes a league of n teams whose games are games(a, b) both ways.
function writeleague(dir, names, games) {
  const n = names.length;
  let numbers = '';
  for (let a = 0; a < n; a++) {
    const row = [];
    for (let b = 0; b < n; b++) row.push(a === b ? 0 : games(Math.min(a, b), Math.max(a, b)));
    numbers += row.join(' ') + '\n';
  }
  fs.writeFileSync(path.join(dir, 'numbers.dat'), numbers);
  fs.writeFileSync(path.join(dir, 'teams.dat'), names.join('\n') + '\n');
  return dir;
}

// A league where each pair meets by a fixed sequence: n teams, a share
// of pairs meeting, 1 to most games each.
function generated(n, share, most, seed) {
  let x = BigInt(seed);
  const next = () => {
    x = (x * 6364136223846793005n + 1442695040888963407n) & ((1n << 64n) - 1n);
    return Number(x >> 33n) / 2 ** 31;
  };
  const table = new Map();
  for (let a = 0; a < n; a++)
    for (let b = a + 1; b < n; b++)
      if (next() < share) table.set(a * n + b, 1 + Math.floor(next() * most));
  const names = [];
  for (let t = 1; t <= n; t++) names.push('Club' + t);
  return writeleague(scratch(), names, (a, b) => table.get(a * n + b) || 0);
}

// Waits until the page's searches have answered.
async function settled(page) {
  await page.waitForFunction(() => document.documentElement.classList.contains('ready') &&
    document.getElementById('working').textContent === '', { timeout: 60000 });
}

// The text of the element of id, or null.
async function textof(page, id) {
  return page.evaluate((id) => {
    const e = document.getElementById(id);
    return e ? e.textContent : null;
  }, id);
}

// The 0-based teams of a list of the page (items "7 Name").
async function listed(page, id) {
  return page.evaluate((id) => Array.from(document.getElementById(id).children)
    .map((li) => parseInt(li.textContent, 10) - 1), id);
}

module.exports = { teamplan, source, outdir, example, mlb2012, scratch, launch, run,
  makepage, cli, readseason, writeleague, generated, settled, textof, listed };
