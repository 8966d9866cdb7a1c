// The page's script begins: the league as bitsets, and the searches' bit helpers.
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

