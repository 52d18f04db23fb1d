// The window suite's way out of its page, the same over every protocol that
// drives a browser: what the module asks of the harness (trusted keys and
// clicks, screenshots) and what it prints wait in one queue, which the
// harness (run_suite.mjs) empties with an asynchronous script, the one kind
// of call that CDP, WebDriver BiDi and classic WebDriver all have. A request
// is answered by its number with a second script; nothing else of the
// protocol's reaches the page, not even its console.
var counterSuiteChannel = (function() {
  var queue = [];
  var waiting = {};
  var taker = null;
  var last = 0;

  function post(message) {
    queue.push(message);
    if (!taker) return;
    var take = taker;
    taker = null;
    // The rest of this task's lines go with the first, in one batch.
    setTimeout(take, 0);
  }

  window.addEventListener('error', function(event) {
    post({id: 0, what: 'fault', values: [String(event.message)]});
  });
  window.addEventListener('unhandledrejection', function(event) {
    post({id: 0, what: 'fault', values: [String(event.reason)]});
  });

  return {
    // A request: its answer, once the harness has carried it out.
    ask: function(what, values) {
      return new Promise(function(resolve, reject) {
        var id = ++last;
        waiting[id] = {resolve: resolve, reject: reject};
        post({id: id, what: what, values: values});
      });
    },
    // A message that wants no answer.
    tell: function(what, values) {
      post({id: 0, what: what, values: values});
    },
    // The harness's side: every message queued, once there is one.
    take: function() {
      return new Promise(function(resolve) {
        function give() {
          var batch = queue;
          queue = [];
          resolve(batch);
        }
        if (queue.length) give();
        else taker = give;
      });
    },
    answer: function(id, value, error) {
      var request = waiting[id];
      delete waiting[id];
      if (error) request.reject(new Error(error));
      else request.resolve(value);
    }
  };
})();

function counterSuiteHost(what) {
  return counterSuiteChannel.ask(what, Array.prototype.slice.call(arguments, 1));
}
