// The search for the sets of k teams with the fewest games, within a time.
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

