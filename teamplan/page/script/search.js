// The searches in workers of their own kind, or here, cut short, without workers.
  /* The searches, each in a worker of its own kind: 'grow' or 'fewest'.
     A new job for a kind ends the one it is running. Without workers the
     search runs here, cut short so that the page does not freeze. */
  var source = null, workers = {}, jobs = 0;
  function makeworker() {
    if (source === null) {
      try {
        source = URL.createObjectURL(new Blob([script.textContent], { type: 'text/javascript' }));
      } catch (e) { source = ''; }
    }
    if (source === '') return null;
    try {
      var w = new Worker(source);
      w.postMessage({ league: data });
      return w;
    } catch (e) { source = ''; return null; }
  }
  function search(kind, job, done) {
    var slot = workers[kind];
    if (slot && slot.busy) { slot.worker.terminate(); slot = null; }
    if (!slot) {
      var w = makeworker();
      if (!w) {
        var answer = job.k === 0 ? largest(job.picks, 150) : fewest(job.picks, job.k, 150);
        setTimeout(function () { done(answer); }, 0);
        return;
      }
      slot = workers[kind] = { worker: w, busy: false };
    }
    job.id = ++jobs;
    job.ms = data.searchms;
    slot.busy = true;
    slot.worker.onmessage = function (e) {
      if (e.data.id !== job.id) return;
      slot.busy = false;
      done(e.data.answer);
    };
    slot.worker.postMessage(job);
  }
  function cancel(kind) {
    var slot = workers[kind];
    if (slot && slot.busy) { slot.worker.terminate(); delete workers[kind]; }
  }

