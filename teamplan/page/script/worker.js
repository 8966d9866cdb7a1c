// The worker's side of the script: the league, then jobs in and answers out.
  if (inworker) {
    /* The worker: the league comes with the first message, a job with
       every message after it, and each job's answer goes back. */
    self.onmessage = function (e) {
      if (e.data.league) { setup(e.data.league); return; }
      var job = e.data;
      var answer = job.k === 0 ? largest(job.picks, job.ms) : fewest(job.picks, job.k, job.ms);
      self.postMessage({ id: job.id, answer: answer });
    };
    return;
  }

