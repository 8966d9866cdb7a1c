// The rows and their boxes, the buttons (clear, take, copy) and the target size.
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

