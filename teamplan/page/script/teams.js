// Each team's state and cost for the picks, the grid's signs, the teams meeting none.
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

