// The answers as far as they are known, in the summary and the picker.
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
    } else if (grow.bound < openteams(sorted)) {
      write(byid('grow'), ['The picks can grow to at least ', ['strong', 'largest', String(grow.value)],
        ' teams; no set has more than ', ['span', 'largestupper', String(grow.bound)],
        ' (not proven: the search stopped); the largest found:']);
      teamlist(byid('completion'), grow.set);
      sumgrow = 'at least ' + grow.value + ' teams, at most ' + grow.bound;
    } else {
      write(byid('grow'), ['The picks can grow to at least ', ['strong', 'largest', String(grow.value)],
        ' teams; no bound proven yet (not proven: the search stopped); the largest found:']);
      teamlist(byid('completion'), grow.set);
      sumgrow = 'at least ' + grow.value + ' teams, no bound proven yet';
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
      /* Every set plays the games among the picks: a bound no higher proves nothing. */
      var says = few.bound > total;
      write(byid('fewest'), head.concat(says ? ['at least ', ['span', 'fewestlower', plural(few.bound, 'game', 'games')]]
        : ['no bound proven yet'], ['; the fewest found: ', ['strong', 'fewestgames', plural(few.value, 'game', 'games')],
        ' (not proven: the search stopped):']));
      set = few.set;
      sumfewest = says ? 'at least ' + few.bound + ', ' + few.value + ' found' : few.value + ' found, no bound proven yet';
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
  /* The teams that can be in a set with the picks, the picks too: a bound
     on the largest sets no smaller proves nothing. */
  function openteams(sorted) {
    var open = 0;
    for (var t = 0; t < n; t++)
      if (!sorted.some(function (p) { return p !== t && meets(t, p); })) open++;
    return open;
  }

