// The picks in the address, by number or name, and the address of picks.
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

