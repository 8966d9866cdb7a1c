// A change of picks: the answers started, the address's entry replaced.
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

