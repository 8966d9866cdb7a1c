// The page's side begins: the league from the page's data, and text written as text.
  var script = document.getElementById('script');
  setup(JSON.parse(document.getElementById('data').textContent));

  function name(k) { return data.names[k] === '' ? 'team ' + (k + 1) : data.names[k]; }
  function label(k) { return (k + 1) + (data.names[k] === '' ? '' : ' ' + data.names[k]); }
  function times(g) { return g === 1 ? 'once' : g === 2 ? 'twice' : g + ' times'; }
  function plural(x, one, many) { return x + ' ' + (String(x) === '1' ? one : many); }
  function byid(id) { return document.getElementById(id); }
  function text(node, s) { if (node.textContent !== s) node.textContent = s; }
  function sameset(a, b) { return a.join(',') === b.join(','); }

  /* Writes parts into node: strings as text, [tag, id, text] as an
     element of its own. */
  function write(node, parts) {
    var frag = document.createDocumentFragment();
    parts.forEach(function (part) {
      if (typeof part === 'string') { frag.appendChild(document.createTextNode(part)); return; }
      var e = document.createElement(part[0]);
      if (part[1]) e.id = part[1];
      e.textContent = part[2];
      frag.appendChild(e);
    });
    while (node.firstChild) node.removeChild(node.firstChild);
    node.appendChild(frag);
  }

