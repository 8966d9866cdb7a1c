/* The picker: picks from the address (#pick=7,4 or names) or the page's
   first picks; every team can be picked, and one that meets a pick shows
   what it costs. The summary says the games among the picks, how far they
   grow among teams that never meet and the fewest games of a set of the
   target size holding them: from the answers written with the page where
   it has them, else by an exact search in a worker made from this same
   script, so the page never waits on it; the next pick cancels it. Names
   only ever go into the page as text. */
(function () {
  'use strict';
  var inworker = typeof document === 'undefined';
  var data, n, words, adjacent, games;

  /* The league from the page's data: who meets whom as bitsets, and the
     games of each pair. */
  function setup(d) {
    data = d;
    n = d.n;
    words = (n + 31) >>> 5;
    adjacent = [];
    games = new Uint16Array(n * n);
    var t, i;
    for (t = 0; t < n; t++) adjacent.push(new Uint32Array(words));
    for (t = 0; t < n; t++) {
      var row = d.meet[t];
      for (i = 0; i < row.length; i += 2) {
        var u = row[i], g = row[i + 1];
        adjacent[t][u >>> 5] |= 1 << (u & 31);
        adjacent[u][t >>> 5] |= 1 << (t & 31);
        games[t * n + u] = games[u * n + t] = g;
      }
    }
  }

  function meets(a, b) { return (adjacent[a][b >>> 5] >>> (b & 31) & 1) === 1; }
  function ascending(list) { return list.slice().sort(function (a, b) { return a - b; }); }
  function now() { return performance.now(); }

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

  /* The largest sets holding picks (no two of which meet) no two of whose
     teams meet, counted, within ms: an answer as the page's data writes
     one (k 0). Started from a greedy set, so a search that gives up still
     has one, with the bound of a clique cover. */
  function largest(picks, ms) {
    var deadline = now() + ms, candidates = [], t;
    for (t = 0; t < n; t++)
      if (picks.indexOf(t) < 0 && !picks.some(function (p) { return meets(t, p); }))
        candidates.push(t);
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
    var found = { size: greedy.length, count: 0, set: greedy, done: true };
    var upper = cover(candidates);
    var chosen = [], nodes = 0;
    function walk(p, size) {
      if (!found.done) return;
      if ((++nodes & 255) === 0 && now() > deadline) { found.done = false; return; }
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
    var size = picks.length + found.size;
    return { k: 0, picks: ascending(picks), proven: found.done, counted: found.done,
             value: size, bound: found.done ? size : picks.length + upper,
             count: found.done ? String(found.count) : '',
             set: ascending(picks.concat(found.set)) };
  }

  /* The sets of k teams holding picks with the fewest games among them,
     counted, within ms: an answer as the page's data writes one. The
     other teams go in order of the games they add to the picks; a branch
     ends where its games so far and the least its remaining places can
     add pass the fewest found (never where they equal it, so that every
     such set is counted), and the last place is counted in one pass. */
  function fewest(picks, k, ms) {
    var deadline = now() + ms, need = k - picks.length, sorted = ascending(picks);
    var answer = { k: k, picks: sorted, proven: true, counted: true, value: 0,
                   bound: 0, count: '1', set: sorted };
    if (need < 0 || k > n) return null;
    var base = 0, a, b, t;
    for (a = 0; a < picks.length; a++)
      for (b = a + 1; b < picks.length; b++) base += games[picks[a] * n + picks[b]];
    answer.value = answer.bound = base;
    if (need === 0) return answer;
    var add = new Int32Array(n), cand = [];
    for (t = 0; t < n; t++) {
      if (picks.indexOf(t) >= 0) continue;
      for (a = 0; a < picks.length; a++) add[t] += games[t * n + picks[a]];
      cand.push(t);
    }
    cand.sort(function (x, y) { return add[x] - add[y] || x - y; });
    var m = cand.length, sums = new Float64Array(m + 1), i, j;
    for (i = 0; i < m; i++) sums[i + 1] = sums[i] + add[cand[i]];
    function adds(from, len) { return sums[from + len] - sums[from]; }
    /* What each candidate adds to the picks and the teams chosen so far,
       one row a depth. */
    var ext = [];
    for (i = 0; i <= need; i++) ext.push(new Float64Array(m));
    for (i = 0; i < m; i++) ext[0][i] = add[cand[i]];
    /* A first set, greedily: the fewest found so far. */
    var taken = new Uint8Array(m), greedy = ext[0].slice(), best = base;
    for (var r = 0; r < need; r++) {
      var low = -1;
      for (i = 0; i < m; i++) if (!taken[i] && (low < 0 || greedy[i] < greedy[low])) low = i;
      taken[low] = 1;
      best += greedy[low];
      for (i = 0; i < m; i++) greedy[i] += games[cand[low] * n + cand[i]];
    }
    var count = 0, first = null, chosen = [], nodes = 0, stopped = false, top = 0;
    function found(value, last) {
      var set = ascending(sorted.concat(chosen, [last]));
      if (value < best) { best = value; count = 0; first = null; }
      count++;
      if (first === null) { first = set; return; }
      for (var x = 0; x < set.length; x++)
        if (set[x] !== first[x]) { if (set[x] < first[x]) first = set; return; }
    }
    function walk(depth, start, cur) {
      var left = need - depth, row = ext[depth], i, j;
      if (left === 1) {
        for (i = start; i < m && cur + add[cand[i]] <= best; i++)
          if (cur + row[i] <= best) found(cur + row[i], cand[i]);
        return;
      }
      for (i = start; i + left <= m; i++) {
        if (stopped) return;
        if ((++nodes & 1023) === 0 && now() > deadline) { stopped = true; return; }
        if (depth === 0) top = i;
        if (cur + add[cand[i]] + adds(i + 1, left - 1) > best) break;
        if (cur + row[i] + adds(i + 1, left - 1) > best) continue;
        var next = ext[depth + 1], c = cand[i] * n;
        for (j = i + 1; j < m; j++) next[j] = row[j] + games[c + cand[j]];
        chosen.push(cand[i]);
        walk(depth + 1, i + 1, cur + row[i]);
        chosen.pop();
      }
    }
    walk(0, 0, base);
    if (first === null) first = sorted;
    answer.value = best;
    answer.set = first;
    answer.count = String(count);
    if (stopped) {
      /* Every set not yet met starts at the team the search was at, or later. */
      var lower = Math.min(base + ext[0][top] + adds(top + 1, need - 1),
                           top + need < m ? base + adds(top + 1, need) : Infinity);
      answer.bound = Math.min(best, lower);
      answer.proven = answer.bound >= best;
      answer.counted = false;
      answer.count = '';
      if (!answer.proven) { /* the set found stays, the count is unknown */ }
    } else {
      answer.bound = best;
    }
    return answer;
  }

  if (inworker) {
    /* The worker: the league comes with the first message, a job with
       every message after it, and each job's answer goes back. */
    self.onmessage = function (e) {
      if (e.data.league) { setup(e.data.league); return; }
      var job = e.data;
      var answer = job.k === 0 ? largest(job.picks, job.ms) : fewest(job.picks, job.k, job.ms);
      self.postMessage({ id: job.id, answer: answer });
    };
    return;
  }

  var script = document.getElementById('script');
  setup(JSON.parse(document.getElementById('data').textContent));

  function name(k) { return data.names[k] === '' ? 'team ' + (k + 1) : data.names[k]; }
  function label(k) { return (k + 1) + (data.names[k] === '' ? '' : ' ' + data.names[k]); }
  function times(g) { return g === 1 ? 'once' : g === 2 ? 'twice' : g + ' times'; }
  function plural(x, one, many) { return x + ' ' + (String(x) === '1' ? one : many); }
  function byid(id) { return document.getElementById(id); }
  function text(node, s) { if (node.textContent !== s) node.textContent = s; }
  function sameset(a, b) { return a.join(',') === b.join(','); }

  /* Writes parts into node: strings as text, [tag, id, text] as an
     element of its own. */
  function write(node, parts) {
    var frag = document.createDocumentFragment();
    parts.forEach(function (part) {
      if (typeof part === 'string') { frag.appendChild(document.createTextNode(part)); return; }
      var e = document.createElement(part[0]);
      if (part[1]) e.id = part[1];
      e.textContent = part[2];
      frag.appendChild(e);
    });
    while (node.firstChild) node.removeChild(node.firstChild);
    node.appendChild(frag);
  }

  /* The names of teams as the league writes them: any case, a space for _. */
  function folded(s) { return s.toLowerCase().replace(/ /g, '_'); }
  var bynames = {};
  data.names.forEach(function (s, k) {
    if (s !== '' && !(folded(s) in bynames)) bynames[folded(s)] = k;
  });

  /* The picks in the address, as --with takes them: numbers from 1 to n
     or names; the items that are no team, or a team again, are left out
     and said. */
  var dropped = [];
  function readpicks() {
    dropped = [];
    var hash = location.hash;
    if (hash === '') return data['with'].slice();
    if (hash.indexOf('#pick=') !== 0) return [];
    var picks = [];
    hash.slice(6).split(',').forEach(function (item) {
      var s;
      try { s = decodeURIComponent(item); } catch (e) { s = item; }
      s = s.trim();
      if (s === '') return;
      var k = /^[0-9]+$/.test(s) ? parseInt(s, 10) - 1 : folded(s) in bynames ? bynames[folded(s)] : -1;
      if (k < 0 || k >= n) dropped.push(s + ' (no such team)');
      else if (picks.indexOf(k) >= 0) dropped.push(s + ' (picked already)');
      else picks.push(k);
    });
    return picks;
  }
  function address(picks) { return '#pick=' + picks.map(function (k) { return k + 1; }).join(','); }

  /* The answer written with the page for k (0: the largest sets) and
     these picks, when there is one. */
  function written(k, sorted) {
    for (var i = 0; i < data.answers.length; i++) {
      var a = data.answers[i];
      if (a.k === k && sameset(a.picks, sorted)) return a;
    }
    return null;
  }
  /* Of a written and a searched answer to the same question, what both
     say together: a proven one, else the better set found and the tighter
     bound. */
  function together(w, s) {
    if (!w) return s;
    if (!s || w.proven && (w.counted || !s.counted)) return w;
    if (s.proven) return s;
    var r = {};
    for (var key in s) r[key] = s[key];
    var more = s.k === 0;
    if (more ? w.value > s.value : w.value < s.value) { r.value = w.value; r.set = w.set; }
    r.bound = more ? Math.min(w.bound, s.bound) : Math.max(w.bound, s.bound);
    r.proven = more ? r.value >= r.bound : r.value <= r.bound;
    return r;
  }

  /* The searches, each in a worker of its own kind: 'grow' or 'fewest'.
     A new job for a kind ends the one it is running. Without workers the
     search runs here, cut short so that the page does not freeze. */
  var source = null, workers = {}, jobs = 0;
  function makeworker() {
    if (source === null) {
      try {
        source = URL.createObjectURL(new Blob([script.textContent], { type: 'text/javascript' }));
      } catch (e) { source = ''; }
    }
    if (source === '') return null;
    try {
      var w = new Worker(source);
      w.postMessage({ league: data });
      return w;
    } catch (e) { source = ''; return null; }
  }
  function search(kind, job, done) {
    var slot = workers[kind];
    if (slot && slot.busy) { slot.worker.terminate(); slot = null; }
    if (!slot) {
      var w = makeworker();
      if (!w) {
        var answer = job.k === 0 ? largest(job.picks, 150) : fewest(job.picks, job.k, 150);
        setTimeout(function () { done(answer); }, 0);
        return;
      }
      slot = workers[kind] = { worker: w, busy: false };
    }
    job.id = ++jobs;
    job.ms = data.searchms;
    slot.busy = true;
    slot.worker.onmessage = function (e) {
      if (e.data.id !== job.id) return;
      slot.busy = false;
      done(e.data.answer);
    };
    slot.worker.postMessage(job);
  }
  function cancel(kind) {
    var slot = workers[kind];
    if (slot && slot.busy) { slot.worker.terminate(); delete workers[kind]; }
  }

  var picks = [], target = 0, state = { grow: null, fewest: null, growing: false, finding: false };

  /* The set size to plan for: the one chosen, else 4 (or the picks' own
     number once there are more). */
  function targetsize() { return target || (picks.length <= 4 ? 4 : picks.length); }

  function teamlist(node, list) {
    var items = list.map(label);
    var old = [];
    for (var c = node.firstChild; c; c = c.nextSibling) old.push(c.textContent);
    if (old.join('\n') === items.join('\n')) return;
    var frag = document.createDocumentFragment();
    items.forEach(function (s) {
      var item = document.createElement('li');
      item.textContent = s;
      frag.appendChild(item);
    });
    while (node.firstChild) node.removeChild(node.firstChild);
    node.appendChild(frag);
  }

  /* What stands for the picks at once: each team's state and cost, the
     grid's signs, the picks, the games among them, the teams that meet
     none of them. */
  var listmost = 200;
  var rows = [], boxes = [], whys = [], addeds = [], heads = [], added = new Int32Array(0);
  function showteams() {
    var picked = new Uint8Array(n), compatible = [], k, p;
    picks.forEach(function (k) { picked[k] = 1; });
    added = new Int32Array(n);
    for (k = 0; k < n; k++) {
      var reasons = [], cost = 0;
      for (p = 0; p < picks.length; p++) {
        var q = picks[p];
        if (q !== k && meets(k, q)) {
          var g = games[k * n + q];
          reasons.push(name(q) + ' ' + times(g));
          cost += g;
        }
      }
      added[k] = cost;
      var kind = picked[k] ? 'picked' : reasons.length ? 'out' : picks.length ? 'free' : '';
      if (kind === '' || kind === 'free') compatible.push(k);
      if (rows[k].className !== kind) rows[k].className = kind;
      boxes[k].checked = !!picked[k];
      text(whys[k], kind === 'picked' ? '\u2713 picked' + (reasons.length ? '; plays ' + reasons.join(', ') : '')
           : kind === 'out' ? '\u2717 +' + plural(cost, 'game', 'games') + ': plays ' + reasons.join(', ')
           : kind === 'free' ? '\u25cb meets none of the picks' : 'can be picked');
      text(addeds[k], picked[k] ? '' : String(cost));
      var cls = kind === 'picked' ? 'p' : kind === 'free' ? 'f' : kind === 'out' ? 'x' : '';
      var sign = kind === 'picked' ? '\u2713' : kind === 'free' ? '\u25cb' : kind === 'out' ? '\u2717' : '';
      heads[k].forEach(function (h) {
        if (h.cell.className.replace(/ ?hl/, '') !== cls) h.cell.className = cls + (/hl/.test(h.cell.className) ? ' hl' : '');
        text(h.sign, sign);
      });
    }
    var total = 0;
    for (var a = 0; a < picks.length; a++)
      for (var b = a + 1; b < picks.length; b++) total += games[picks[a] * n + picks[b]];
    text(byid('pickcount'), String(picks.length));
    text(byid('picks'), picks.length ? picks.map(label).join(', ') : 'none yet');
    text(byid('compatiblecount'), String(compatible.length));
    /* A long list says how many it leaves out, to stay quick to draw. */
    teamlist(byid('compatible'), compatible.slice(0, listmost));
    text(byid('compatiblemore'), compatible.length > listmost ? 'and ' + (compatible.length - listmost) + ' more' : '');
    if (sortkey === 'added') sortrows();
    return total;
  }

  /* The pairs of picks that meet, in words. */
  function clashes(sorted) {
    var list = [];
    for (var a = 0; a < sorted.length; a++)
      for (var b = a + 1; b < sorted.length; b++)
        if (meets(sorted[a], sorted[b])) list.push(label(sorted[a]) + ' and ' + label(sorted[b]));
    return list;
  }

  var total = 0;
  /* The answers, as far as they are known, in the summary and the picker. */
  function showanswers() {
    var sorted = ascending(picks), k = targetsize(), grow = state.grow, few = state.fewest;
    var clash = clashes(sorted);
    var sumgrow, sumfewest;
    /* How far the picks grow among teams that never meet. */
    if (clash.length) {
      write(byid('grow'), ['No set of teams that never meet holds the picks: ' + clash.join(', ') + ' meet.']);
      teamlist(byid('completion'), []);
      sumgrow = 'no such set holds the picks';
    } else if (!grow) {
      write(byid('grow'), ['Searching how far the picks can grow\u2026']);
      teamlist(byid('completion'), []);
      sumgrow = 'searching\u2026';
    } else if (grow.proven) {
      write(byid('grow'), ['The picks can grow to ', ['strong', 'largest', String(grow.value)],
        grow.value === 1 ? ' team (' : ' teams (', ['span', 'largestcount', grow.count],
        grow.count === '1' ? ' such set); one of them:' : ' such sets); one of them:']);
      teamlist(byid('completion'), grow.set);
      sumgrow = 'up to ' + grow.value + ' teams (' + plural(grow.count, 'set', 'sets') + ')';
    } else {
      write(byid('grow'), ['The picks can grow to at least ', ['strong', 'largest', String(grow.value)],
        ' teams; no set has more than ', ['span', 'largestupper', String(grow.bound)],
        ' (not proven: the search stopped); the largest found:']);
      teamlist(byid('completion'), grow.set);
      sumgrow = 'at least ' + grow.value + ' teams, at most ' + grow.bound;
    }
    if (state.growing) sumgrow += ' (searching)';
    /* The fewest games of a set of k teams holding the picks. */
    var head = ['The fewest games among ', ['span', 'fewestk', String(k)],
                picks.length ? ' teams holding the picks: ' : ' teams: '];
    var set = [];
    if (picks.length > k) {
      write(byid('fewest'), head.concat(['none: there are more picks than ' + k + '.']));
      sumfewest = 'more picks than ' + k;
    } else if (k > n) {
      write(byid('fewest'), head.concat(['none: the league has ' + n + ' teams.']));
      sumfewest = 'the league has ' + n + ' teams';
    } else if (!few) {
      write(byid('fewest'), head.concat(['searching\u2026']));
      sumfewest = 'searching\u2026';
    } else if (picks.length === k) {
      write(byid('fewest'), head.concat([['strong', 'fewestgames', plural(few.value, 'game', 'games')],
        ', the picks themselves.']));
      set = few.set;
      sumfewest = few.value + ' (the picks)';
    } else if (!few.proven) {
      write(byid('fewest'), head.concat(['at least ', ['span', 'fewestlower', plural(few.bound, 'game', 'games')],
        '; the fewest found: ', ['strong', 'fewestgames', plural(few.value, 'game', 'games')],
        ' (not proven: the search stopped):']));
      set = few.set;
      sumfewest = 'at least ' + few.bound + ', ' + few.value + ' found';
    } else if (!few.counted) {
      write(byid('fewest'), head.concat([['strong', 'fewestgames', plural(few.value, 'game', 'games')],
        ' (stopped before every such set was counted); one of them:']));
      set = few.set;
      sumfewest = few.value + ' (not every set counted)';
    } else {
      write(byid('fewest'), head.concat([['strong', 'fewestgames', plural(few.value, 'game', 'games')],
        ' (', ['span', 'fewestcount', few.count], few.count === '1' ? ' such set); one of them:' : ' such sets); one of them:']));
      set = few.set;
      sumfewest = few.value + ' (' + plural(few.count, 'set', 'sets') + ')';
    }
    if (state.finding) sumfewest += ' (searching)';
    teamlist(byid('fewestset'), set);
    byid('take').disabled = set.length === 0 || sameset(set, sorted);
    takeset = set;
    text(byid('sumgames'), String(total));
    text(byid('sumgrow'), sumgrow);
    text(byid('sumk'), String(k));
    text(byid('sumfewest'), sumfewest);
    text(byid('working'), state.growing || state.finding ? 'Searching\u2026' : '');
  }
  var takeset = [];

  /* Starts what is not known of the answers for the picks: the written
     answers first, a search in a worker for the rest. */
  function answer(which) {
    var sorted = ascending(picks), k = targetsize();
    if (which !== 'fewest') {
      cancel('grow');
      state.grow = null;
      state.growing = false;
      if (!clashes(sorted).length) {
        var w = written(0, sorted);
        state.grow = w;
        if (!w || !w.proven) {
          state.growing = true;
          search('grow', { k: 0, picks: sorted }, function (s) {
            state.grow = together(w, s);
            state.growing = false;
            showanswers();
          });
        }
      }
    }
    cancel('fewest');
    state.fewest = null;
    state.finding = false;
    if (picks.length <= k && k <= n) {
      var f = written(k, sorted);
      state.fewest = f;
      if (!f || !f.proven || !f.counted) {
        state.finding = true;
        search('fewest', { k: k, picks: sorted }, function (s) {
          state.fewest = together(f, s);
          state.finding = false;
          showanswers();
        });
      }
    }
    showanswers();
  }

  function show(list) {
    picks = list;
    total = showteams();
    answer('both');
  }

  /* A change of picks: the address's entry replaced, not added to. */
  function setpicks(list) {
    text(byid('said'), '');
    history.replaceState(null, '', address(list));
    show(list);
  }
  function toggle(k) {
    var list = picks.slice(), at = list.indexOf(k);
    if (at >= 0) list.splice(at, 1);
    else list.push(k);
    setpicks(list);
  }

  /* The table of teams, sorted by a column at the reader's wish. */
  var table = byid('teams'), body = table.tBodies[0], sortkey = 'no', sortdown = false;
  function sortrows() {
    var order = [];
    for (var k = 0; k < n; k++) order.push(k);
    order.sort(function (a, b) {
      /* The picks go last, by number; the others by the games they add. */
      var d = sortkey === 'added' ? (boxes[a].checked - boxes[b].checked) * 1e9 +
                (boxes[a].checked && boxes[b].checked ? 0 : added[a] - added[b])
            : sortkey === 'name' ? (name(a) < name(b) ? -1 : name(a) > name(b) ? 1 : 0) : 0;
      return (sortdown ? -d : d) || a - b;
    });
    var frag = document.createDocumentFragment();
    order.forEach(function (k) { frag.appendChild(rows[k]); });
    body.appendChild(frag);
  }
  Array.prototype.forEach.call(table.tHead.rows[0].cells, function (th) {
    var key = th.getAttribute('data-sort');
    if (!key) return;
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'sort';
    while (th.firstChild) button.appendChild(th.firstChild);
    th.appendChild(button);
    if (key === 'no') th.setAttribute('aria-sort', 'ascending');
    button.addEventListener('click', function () {
      sortdown = sortkey === key ? !sortdown : false;
      sortkey = key;
      Array.prototype.forEach.call(table.tHead.rows[0].cells, function (c) {
        if (c.hasAttribute('data-sort')) c.removeAttribute('aria-sort');
      });
      th.setAttribute('aria-sort', sortdown ? 'descending' : 'ascending');
      sortrows();
    });
  });

  var t;
  for (t = 0; t < n; t++) {
    rows.push(byid('team-' + (t + 1)));
    boxes.push(byid('pick-' + (t + 1)));
    whys.push(byid('why-' + (t + 1)));
    addeds.push(byid('added-' + (t + 1)));
    heads.push([]);
  }
  var grid = byid('grid');
  if (grid) {
    Array.prototype.forEach.call(grid.querySelectorAll('th[data-team]'), function (th) {
      heads[parseInt(th.getAttribute('data-team'), 10) - 1].push({ cell: th, sign: th.querySelector('.sign') });
    });
  }
  boxes.forEach(function (box, k) {
    box.addEventListener('change', function () { toggle(k); });
    box.addEventListener('keydown', function (e) {
      if (e.key === 'Enter') { e.preventDefault(); toggle(k); }
    });
  });
  byid('clear').addEventListener('click', function () { setpicks([]); });
  byid('take').addEventListener('click', function () {
    if (!takeset.length) return;
    var list = picks.slice();
    takeset.forEach(function (k) { if (list.indexOf(k) < 0) list.push(k); });
    setpicks(list);
  });
  byid('copy').addEventListener('click', function () {
    var link = location.href, said = byid('said');
    function copied() { text(said, 'Link copied: ' + link); }
    function fallback() {
      var area = document.createElement('textarea');
      area.value = link;
      area.className = 'offscreen';
      document.body.appendChild(area);
      area.select();
      var ok = false;
      try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
      document.body.removeChild(area);
      text(said, ok ? 'Link copied: ' + link : 'Copy this link: ' + link);
    }
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(link).then(copied, fallback);
    else fallback();
  });

  /* The target size: 4, 5 or another number. */
  var other = byid('othertarget');
  function settarget() {
    var chosen = document.querySelector('input[name=target]:checked');
    var value = chosen && chosen.value === 'other' ? parseInt(other.value, 10) : chosen ? parseInt(chosen.value, 10) : 4;
    if (!(value >= 2)) return;
    target = Math.min(value, n);
    answer('fewest');
  }
  Array.prototype.forEach.call(document.querySelectorAll('input[name=target]'), function (r) {
    r.addEventListener('change', settarget);
  });
  function takeother() {
    document.querySelector('input[name=target][value=other]').checked = true;
    settarget();
  }
  other.addEventListener('change', takeother);
  other.addEventListener('input', takeother);
  other.addEventListener('focus', takeother);

  /* The grid: a click on a team's name picks it; the arrow keys move
     between cells, Enter or Space picks the row's team; the focused
     cell's row and column heads are lit. */
  if (grid) {
    var lit = [];
    /* One stop of Tab in the grid, its first cell of games; the arrows go on. */
    if (n > 1) grid.tBodies[0].rows[0].cells[2].tabIndex = 0;
    grid.addEventListener('click', function (e) {
      var head = e.target.closest('th[data-team]');
      if (head) toggle(parseInt(head.getAttribute('data-team'), 10) - 1);
    });
    grid.addEventListener('focusin', function (e) {
      var cell = e.target.closest('td');
      lit.forEach(function (h) { h.classList.remove('hl'); });
      lit = [];
      if (!cell || cell.cellIndex < 1) return;
      var r = cell.parentNode.rowIndex - 1, c = cell.cellIndex - 1;
      lit = [grid.tBodies[0].rows[r].cells[0], grid.tHead.rows[0].cells[c + 1]];
      lit.forEach(function (h) { h.classList.add('hl'); });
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

  /* The address at the start: its good items kept, the others said, and
     the entry made to say only the picks kept. */
  function fromaddress() {
    var list = readpicks();
    if (location.hash !== '' && location.hash !== address(list))
      history.replaceState(null, '', address(list));
    show(list);
    if (dropped.length) text(byid('said'), 'Left out of the address: ' + dropped.join(', ') + '.');
  }
  window.addEventListener('hashchange', fromaddress);
  fromaddress();
  document.documentElement.className = 'scripted ready';
})();
