// The page's start from the address, and the script's last part.
  /* The address at the start: its good items kept, the others said, and
     the entry made to say only the picks kept. */
  function fromaddress() {
    var list = readpicks();
    if (location.hash !== '' && location.hash !== address(list))
      history.replaceState(null, '', address(list));
    show(list);
    if (dropped.length) text(byid('said'), 'Left out of the address: ' + dropped.join(', ') + '.');
  }
  window.addEventListener('hashchange', fromaddress);
  fromaddress();
  document.documentElement.className = 'scripted ready';
})();
