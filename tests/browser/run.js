// Runs the page's browser tests under ctest: skipped (status 77) where
// Chromium or the npm modules are absent, else node's test runner over
// every *.test.js beside this file, one file at a time.
'use strict';
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const missing = [];
if (!fs.existsSync(chromium)) missing.push(chromium + ' (Debian: chromium)');
for (const m of ['puppeteer-core', 'axe-core'])
  if (!fs.existsSync(path.join(__dirname, 'node_modules', m, 'package.json')))
    missing.push(m + ' (npm ci in tests/browser)');
if (!process.env.TEAMPLAN || !fs.existsSync(process.env.TEAMPLAN)) missing.push('TEAMPLAN, the teamplan to test');
if (missing.length) {
  console.log('skipped: missing ' + missing.join(', '));
  process.exit(77);
}
const only = process.argv.slice(2);
const files = fs.readdirSync(__dirname).filter((f) => f.endsWith('.test.js'))
  .filter((f) => !only.length || only.includes(f)).sort().map((f) => path.join(__dirname, f));
const r = spawnSync(process.execPath, ['--test', '--test-concurrency=1', ...files],
                    { stdio: 'inherit', cwd: __dirname });
process.exit(r.status === null ? 1 : r.status);
