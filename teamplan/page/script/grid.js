// The grid: a click on a team's name picks it, the arrow keys move between cells.
  /* The grid: a click on a team's name picks it; the arrow keys move
     between cells, Enter or Space picks the row's team; the focused
     cell's row and column heads are lit. */
  if (grid) {
    var lit = [];
    /* One stop of Tab in the grid, its first cell of games; the arrows go on. */
    if (n > 1) grid.tBodies[0].rows[0].cells[2].tabIndex = 0;
    grid.addEventListener('click', function (e) {
      var head = e.target.closest('th[data-team]');
      if (head) toggle(parseInt(head.getAttribute('data-team'), 10) - 1);
    });
    grid.addEventListener('focusin', function (e) {
      var cell = e.target.closest('td');
      lit.forEach(function (h) { h.classList.remove('hl'); });
      lit = [];
      if (!cell || cell.cellIndex < 1) return;
      var r = cell.parentNode.rowIndex - 1, c = cell.cellIndex - 1;
      lit = [grid.tBodies[0].rows[r].cells[0], grid.tHead.rows[0].cells[c + 1]];
      lit.forEach(function (h) { h.classList.add('hl'); });
    });
    grid.addEventListener('keydown', function (e) {
      var cell = e.target.closest('td');
      if (!cell) return;
      var r = cell.parentNode.rowIndex - 1, c = cell.cellIndex - 1;
      var moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); toggle(r); return; }
      var m = moves[e.key];
      if (!m) return;
      e.preventDefault();
      var nr = Math.min(n - 1, Math.max(0, r + m[0])), nc = Math.min(n - 1, Math.max(0, c + m[1]));
      var next = grid.tBodies[0].rows[nr].cells[nc + 1];
      cell.tabIndex = -1;
      next.tabIndex = 0;
      next.focus();
    });
  }

