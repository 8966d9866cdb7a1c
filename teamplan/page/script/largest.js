// The search for the largest sets that hold the picks, within a time.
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

