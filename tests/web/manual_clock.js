// A clock the page's tests drive (window.QuelmoraClock, installed before
// the page loads): timers fire in order of their time when the test
// advances it (or, stalled, late at the next advance). Used by engines/test_engines.mjs.
window.QuelmoraClock = (() => {
  let t = 0, next = 0;
  const queue = new Map();
  return {
    now: () => t,
    set: (fn, ms) => { const id = ++next; queue.set(id, {at: t + Math.max(0, ms), fn, id}); return id; },
    clear: (id) => { queue.delete(id); },
    // The page is busy for `ms`: time passes and no timer runs; those that
    // came due run, late, at the next advance.
    stall(ms) { t += ms; },
    advance(ms) {
      const end = t + ms;
      for (;;) {
        let first = null;
        for (const e of queue.values())
          if (e.at <= end && (!first || e.at < first.at || (e.at === first.at && e.id < first.id))) first = e;
        if (!first) break;
        queue.delete(first.id);
        t = Math.max(t, first.at);  // a timer overdue after a stall runs now
        first.fn();
      }
      t = end;
    },
  };
})();
