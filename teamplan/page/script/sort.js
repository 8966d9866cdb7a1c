// The table of teams sorted by a column at the reader's wish.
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

