/* The picker: picks from the address (#pick=7,4) or the page's first
   picks, the teams they meet greyed with the reason, the teams still
   compatible, and how far the picks can grow, by a small exact search
   that gives up after a time limit on large leagues. Names only ever go
   into the page as text. */
(function () {
  'use strict';
  var data = JSON.parse(document.getElementById('data').textContent);
  var n = data.n, words = (n + 31) >>> 5;
  var adjacent = [], games = new Uint16Array(n * n);
  var t, i;
  for (t = 0; t < n; t++) adjacent.push(new Uint32Array(words));
  for (t = 0; t < n; t++) {
    var row = data.meet[t];
    for (i = 0; i < row.length; i += 2) {
      var u = row[i], g = row[i + 1];
      adjacent[t][u >>> 5] |= 1 << (u & 31);
      adjacent[u][t >>> 5] |= 1 << (t & 31);
      games[t * n + u] = games[u * n + t] = g;
    }
  }
  var limit = data.searchms;

  function name(k) { return data.names[k] === '' ? 'team ' + (k + 1) : data.names[k]; }
  function label(k) { return (k + 1) + (data.names[k] === '' ? '' : ' ' + data.names[k]); }
  function times(g) { return g === 1 ? 'once' : g === 2 ? 'twice' : g + ' times'; }
  function meets(a, b) { return (adjacent[a][b >>> 5] >>> (b & 31) & 1) === 1; }
  function byid(id) { return document.getElementById(id); }
  function text(node, s) { node.textContent = s; }

  /* The picks in the address: numbers from 1 to n, each once, in order. */
  function readpicks() {
    var m = /^#pick=([0-9,]*)$/.exec(location.hash);
    if (!m) return location.hash === '' ? data['with'].slice() : [];
    var seen = {}, picks = [];
    m[1].split(',').forEach(function (item) {
      var k = parseInt(item, 10) - 1;
      if (item !== '' && k >= 0 && k < n && !seen[k]) { seen[k] = true; picks.push(k); }
    });
    return picks;
  }

  function bitcount(x) {
    x = x - ((x >>> 1) & 0x55555555);
    x = (x & 0x33333333) + ((x >>> 2) & 0x33333333);
    return (((x + (x >>> 4)) & 0x0f0f0f0f) * 0x01010101) >>> 24;
  }
  function members(p) {
    var list = [];
    for (var w = 0; w < words; w++)
      for (var x = p[w]; x !== 0; x &= x - 1) list.push(w * 32 + (31 - Math.clz32(x & -x)));
    return list;
  }
  /* How many cliques a greedy cover of the teams in list takes: a set of
     teams that never meet holds at most one team of each. */
  function cover(list) {
    var cliques = [];
    list.forEach(function (v) {
      for (var c = 0; c < cliques.length; c++)
        if (cliques[c][v >>> 5] >>> (v & 31) & 1) {
          for (var w = 0; w < words; w++) cliques[c][w] &= adjacent[v][w];
          return;
        }
      cliques.push(adjacent[v].slice());
    });
    return cliques.length;
  }

  /* The largest sets of the candidates no two of which meet: their size,
     how many there are, one of them, and whether the search finished
     within its time; started from a greedy set, so a search that gives up
     still has one. */
  function largest(candidates) {
    var deadline = performance.now() + limit;
    var root = new Uint32Array(words);
    candidates.forEach(function (v) { root[v >>> 5] |= 1 << (v & 31); });
    var greedy = [], p = root.slice(), list;
    while ((list = members(p)).length > 0) {
      var low = list[0], lowdegree = n + 1;
      list.forEach(function (v) {
        var d = 0;
        for (var w = 0; w < words; w++) d += bitcount(adjacent[v][w] & p[w]);
        if (d < lowdegree) { low = v; lowdegree = d; }
      });
      greedy.push(low);
      p[low >>> 5] &= ~(1 << (low & 31));
      for (var w = 0; w < words; w++) p[w] &= ~adjacent[low][w];
    }
    var found = { size: greedy.length, count: 0, set: greedy, done: true,
                  upper: cover(candidates) };
    var chosen = [], nodes = 0;
    function walk(p, size) {
      if (!found.done) return;
      if ((++nodes & 255) === 0 && performance.now() > deadline) { found.done = false; return; }
      var list = members(p), forced = 0, pick = -1, pickdegree = n + 1;
      var q = p.slice(), v, w, d;
      for (var k = 0; k < list.length; k++) {
        v = list[k];
        d = 0;
        for (w = 0; w < words; w++) d += bitcount(adjacent[v][w] & p[w]);
        if (d === 0) { chosen.push(v); forced++; q[v >>> 5] &= ~(1 << (v & 31)); }
        else if (d < pickdegree) { pick = v; pickdegree = d; }
      }
      size += forced;
      var rest = list.length - forced;
      if (rest === 0) {
        if (size > found.size) { found.size = size; found.count = 1; found.set = chosen.slice(); }
        else if (size === found.size) found.count++;
      } else if (size + (rest > 300 ? rest : cover(members(q))) >= found.size) {
        var inside = q.slice();
        inside[pick >>> 5] &= ~(1 << (pick & 31));
        for (w = 0; w < words; w++) inside[w] &= ~adjacent[pick][w];
        chosen.push(pick);
        walk(inside, size + 1);
        chosen.pop();
        q[pick >>> 5] &= ~(1 << (pick & 31));
        walk(q, size);
      }
      chosen.length -= forced;
    }
    walk(root, 0);
    found.set = found.set.slice().sort(function (a, b) { return a - b; });
    return found;
  }

  /* The answer precomputed for these picks, when the page has one. */
  function known(sorted) {
    for (var k = 0; k < data.answers.length; k++) {
      var a = data.answers[k];
      if (a.picks.join(',') === sorted.join(',')) return a;
    }
    return null;
  }

  function teamlist(node, list) {
    while (node.firstChild) node.removeChild(node.firstChild);
    list.forEach(function (k) {
      var item = document.createElement('li');
      text(item, label(k));
      node.appendChild(item);
    });
  }

  function show(picks) {
    var sorted = picks.slice().sort(function (a, b) { return a - b; });
    var picked = {}, clashes = [], compatible = [];
    picks.forEach(function (k) { picked[k] = true; });
    for (var a = 0; a < sorted.length; a++)
      for (var b = a + 1; b < sorted.length; b++)
        if (meets(sorted[a], sorted[b])) clashes.push(label(sorted[a]) + ' and ' + label(sorted[b]));
    for (var k = 0; k < n; k++) {
      var reasons = [];
      picks.forEach(function (p) {
        if (p !== k && meets(k, p)) reasons.push(name(p) + ' ' + times(games[k * n + p]));
      });
      var state = picked[k] ? 'picked' : reasons.length ? 'out' : picks.length ? 'free' : '';
      if (!picked[k] && !reasons.length) compatible.push(k);
      var row = byid('team-' + (k + 1)), box = byid('pick-' + (k + 1));
      row.className = state;
      box.checked = !!picked[k];
      box.disabled = state === 'out' && !data.allmeet;
      text(byid('why-' + (k + 1)),
           state === 'picked' ? '\u2713 picked' + (reasons.length ? '; plays ' + reasons.join(', ') : '')
           : state === 'out' ? '\u2717 plays ' + reasons.join(', ')
           : state === 'free' ? '\u25cb meets none of the picks' : 'can be picked');
      var heads = document.querySelectorAll('[data-team="' + (k + 1) + '"]');
      for (var h = 0; h < heads.length; h++)
        heads[h].className = state === 'picked' ? 'p' : state === 'free' ? 'f' : state === 'out' ? 'x' : '';
    }
    text(byid('picks'), picks.length ? picks.map(label).join(', ') : 'none yet');
    text(byid('compatiblecount'), String(compatible.length));
    teamlist(byid('compatible'), compatible);
    var grow = byid('grow');
    if (clashes.length) {
      text(grow, 'No set of teams that never meet holds the picks: ' + clashes.join(', ') + ' meet.');
      teamlist(byid('completion'), []);
    } else {
      var found = known(sorted), size, count, set, note = '';
      if (found && found.proven) {
        size = found.size; count = found.count; set = found.set;
      } else {
        var started = performance.now();
        var r = largest(compatible);
        size = picks.length + r.size; count = String(r.count); set = sorted.concat(r.set);
        set.sort(function (a, b) { return a - b; });
        if (!r.done) {
          note = ' (gave up after ' + ((performance.now() - started) / 1000).toFixed(1) +
            ' s: not proven; no set has more than ' + (picks.length + r.upper) + ' teams)';
          /* teamplan's own search, stopped too, may have found more. */
          if (found && found.size > size) { size = found.size; set = found.set; }
        }
      }
      grow.textContent = '';
      grow.appendChild(document.createTextNode('The picks can grow to '));
      var sizenode = document.createElement('strong');
      sizenode.id = 'largest';
      text(sizenode, String(size));
      grow.appendChild(sizenode);
      grow.appendChild(document.createTextNode(size === 1 ? ' team' : ' teams'));
      if (note === '') {
        var countnode = document.createElement('span');
        countnode.id = 'largestcount';
        text(countnode, count);
        grow.appendChild(document.createTextNode(' ('));
        grow.appendChild(countnode);
        grow.appendChild(document.createTextNode(count === '1' ? ' such set' : ' such sets'));
        grow.appendChild(document.createTextNode('); one of them:'));
      } else {
        grow.appendChild(document.createTextNode(note + '; the largest found:'));
      }
      teamlist(byid('completion'), set);
    }
    if (data.allmeet) showfewest(picks, picked);
  }

  /* Where every two teams meet: the games among the picks and the team
     that adds the fewest. */
  function showfewest(picks, picked) {
    var total = 0, best = -1, bestgames = 0;
    for (var a = 0; a < picks.length; a++)
      for (var b = a + 1; b < picks.length; b++) total += games[picks[a] * n + picks[b]];
    for (var k = 0; k < n; k++) {
      if (picked[k]) continue;
      var added = 0;
      picks.forEach(function (p) { added += games[k * n + p]; });
      if (best < 0 || added < bestgames) { best = k; bestgames = added; }
    }
    text(byid('gamesamong'), String(total));
    text(byid('bestnext'), best < 0 ? 'none: every team is picked'
         : label(best) + ' (' + bestgames + (bestgames === 1 ? ' game' : ' games') + ' with the picks)');
  }

  function setpicks(picks) {
    var value = '#pick=' + picks.map(function (k) { return k + 1; }).join(',');
    if (location.hash === value) show(picks);
    else location.hash = value;
  }
  function toggle(k) {
    var picks = readpicks(), at = picks.indexOf(k);
    if (at >= 0) picks.splice(at, 1);
    else if (data.allmeet || !picks.some(function (p) { return meets(k, p); })) picks.push(k);
    else {
      text(byid('said'), label(k) + ' meets a pick and cannot be picked with it.');
      return;
    }
    setpicks(picks);
  }

  for (t = 0; t < n; t++) {
    (function (k) {
      var box = byid('pick-' + (k + 1));
      box.addEventListener('change', function () { toggle(k); });
      box.addEventListener('keydown', function (e) {
        if (e.key === 'Enter') { e.preventDefault(); toggle(k); }
      });
    })(t);
  }
  byid('clear').addEventListener('click', function () { setpicks([]); });

  /* The grid: a click on a team's name picks it; the arrow keys move
     between cells, Enter or Space picks the row's team. */
  var grid = byid('grid');
  if (grid) {
    grid.addEventListener('click', function (e) {
      var head = e.target.closest('th[data-team]');
      if (head) toggle(parseInt(head.getAttribute('data-team'), 10) - 1);
    });
    grid.addEventListener('keydown', function (e) {
      var cell = e.target.closest('td');
      if (!cell) return;
      var r = cell.parentNode.rowIndex - 1, c = cell.cellIndex - 1;
      var moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); toggle(r); return; }
      var m = moves[e.key];
      if (!m) return;
      e.preventDefault();
      var nr = Math.min(n - 1, Math.max(0, r + m[0])), nc = Math.min(n - 1, Math.max(0, c + m[1]));
      var next = grid.tBodies[0].rows[nr].cells[nc + 1];
      cell.tabIndex = -1;
      next.tabIndex = 0;
      next.focus();
    });
  }

  window.addEventListener('hashchange', function () { show(readpicks()); });
  document.documentElement.className = 'scripted';
  show(readpicks());
})();
