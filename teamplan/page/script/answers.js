// The answers written with the page, and one taken together with a searched one.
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

