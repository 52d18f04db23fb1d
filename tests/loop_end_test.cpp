#include "kit/loop_end.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

void Start(fw::LoopEnd& loop, Log& log)
{
    loop.Start([&log] { log.push_back("ended"); });
}

struct Case {
    const char* what;
    void (*run)(fw::LoopEnd&, Log&);
    Log expected;
    bool running;
};

}

TEST(LoopEnd, EndsOnceTheEventThatAskedHasReturned)
{
    const Case cases[] = {
        {"an event that asks for the end",
         [](fw::LoopEnd& loop, Log& log) {
             Start(loop, log);
             loop.Deliver([&] {
                 loop.Ask();
                 log.push_back("event returns");
             });
         },
         {"event returns", "ended"},
         false},
        {"an event that asks nothing",
         [](fw::LoopEnd& loop, Log& log) {
             Start(loop, log);
             loop.Deliver([&] { log.push_back("event"); });
         },
         {"event"},
         true},
        {"an end asked in a nested event waits for the outer one",
         [](fw::LoopEnd& loop, Log& log) {
             Start(loop, log);
             loop.Deliver([&] {
                 loop.Deliver([&] {
                     loop.Ask();
                     log.push_back("inner returns");
                 });
                 log.push_back("outer returns");
             });
         },
         {"inner returns", "outer returns", "ended"},
         false},
        {"an end asked before the loop runs is forgotten",
         [](fw::LoopEnd& loop, Log& log) {
             loop.Ask();
             Start(loop, log);
             loop.Deliver([&] { log.push_back("event"); });
         },
         {"event"},
         true},
        {"an event before the loop runs ends nothing",
         [](fw::LoopEnd& loop, Log& log) {
             loop.Deliver([&] {
                 loop.Ask();
                 log.push_back("event");
             });
             Start(loop, log);
         },
         {"event"},
         true},
        {"the end runs once",
         [](fw::LoopEnd& loop, Log& log) {
             Start(loop, log);
             loop.Deliver([&] { loop.Ask(); });
             loop.Deliver([&] { loop.Ask(); });
         },
         {"ended"},
         false},
        {"a loop run again ends again",
         [](fw::LoopEnd& loop, Log& log) {
             Start(loop, log);
             loop.Deliver([&] { loop.Ask(); });
             Start(loop, log);
             loop.Deliver([&] { loop.Ask(); });
         },
         {"ended", "ended"},
         false},
        {"a loop that blocks ends where it returns",
         [](fw::LoopEnd& loop, Log& log) {
             Start(loop, log);
             loop.Ask();
             log.push_back("loop returns");
             loop.Finish();
         },
         {"loop returns", "ended"},
         false},
    };
    for (const Case& c : cases) {
        fw::LoopEnd loop;
        Log log;
        c.run(loop, log);
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(loop.Running(), c.running) << c.what;
    }
}
