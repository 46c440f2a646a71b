/*
 * Tests Event<int>: call order, delegate equality, and what happens when listeners change the list
 * during an invocation. Listeners append characters to a shared log, so one string shows who ran,
 * in which order and how often. Subscribing and unsubscribing use freshly made delegates, so
 * removal depends on delegates comparing equal and not on keeping the first one.
 */
#include "widgets/Event.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vantel;

namespace
{
    struct Log
    {
        std::string calls;
    };

    struct Listener
    {
        Listener(Log* log, char name) : log(log), name(name) {}
        Log* log;
        char name;
        Event<int>* event = nullptr;
        // Runs after the name is logged, so whatever it changes happens in the middle of an
        // invocation.
        std::function<void()> action;
        void On(EventSender, int)
        {
            log->calls += name;
            if (action)
                action();
        }
        // Logs in lower case, 'B' as 'b'. Its main use is as a second member function on the same
        // object for the equality test.
        void Other(EventSender, int) { log->calls += char(name - 'A' + 'a'); }
        FuncT<Listener, int> F() { return MakeFunc(this, &Listener::On); }
    };
}

TEST(Event, ListenersRunInSubscriptionOrderWithTheSender)
{
    Log log;
    Listener a{&log, 'A'}, b{&log, 'B'};
    Event<int> e;
    EventSender seen = 0;
    e.Subscribe(a.F());
    e.Subscribe(b.F());
    e.Subscribe(FuncL<int>(&log, 1, [&](EventSender s, int v) {
        seen = s;
        log.calls += std::to_string(v);
    }));
    e.Invoke(7);
    EXPECT_EQ(log.calls, "AB7");
    // Compared with GetSender because no sender has been set yet; the next lines set one and
    // expect that value.
    EXPECT_EQ(seen, e.GetSender());
    e.SetSender(0x1a0000);
    e.Invoke(1);
    EXPECT_EQ(seen, 0x1a0000);
}

TEST(Event, Equality)
{
    Log log;
    Listener a{&log, 'A'}, b{&log, 'B'};
    EXPECT_TRUE(a.F().Equals(a.F()));
    EXPECT_FALSE(a.F().Equals(b.F()));
    EXPECT_FALSE(a.F().Equals(MakeFunc(&a, &Listener::Other)));
    FuncT<Listener, int> nullA(&a, nullptr), nullB(&b, nullptr);
    EXPECT_TRUE(nullA.Equals(nullB)) << "two null member functions are equal";
}

TEST(Event, ChangesDuringAnInvocation)
{
    struct Case
    {
        const char* name;
        // Runs inside A's call.
        std::function<void(Event<int>&, Listener&, Listener&, Listener&)> duringA;
        // The log of the invocation in which A acts; second is the log of the one after it, where
        // A only logs.
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"A unsubscribes itself", [](auto& e, auto& a, auto&, auto&) { e.Unsubscribe(a.F()); }, "ABC", "BC"},
        {"A unsubscribes the next one", [](auto& e, auto&, auto& b, auto&) { e.Unsubscribe(b.F()); }, "AC", "AC"},
        {"A subscribes a new one", [](auto& e, auto&, auto&, auto& c) { e.Subscribe(c.F()); }, "ABCC", "ABCC"},
        {"unsubscribe then subscribe",
         [](auto& e, auto&, auto& b, auto&) {
             // B must keep its place and run once. Had it been removed and added at the end, the
             // log would read "ACB".
             e.Unsubscribe(b.F());
             e.Subscribe(b.F());
         },
         "ABC", "ABC"},
        {"unknown delegate", [](auto& e, auto&, auto&, auto&) { e.Unsubscribe(FuncL<int>(nullptr, 9, {})); }, "ABC",
         "ABC"},
    };
    for (const Case& c : cases)
    {
        Log log;
        Event<int> e;
        Listener a{&log, 'A'}, b{&log, 'B'}, cc{&log, 'C'};
        // Limits the action to the first invocation. Without it, the case that subscribes C would
        // add another C in the second round and log "ABCCC".
        bool once = true;
        a.action = [&] {
            if (once)
                c.duringA(e, a, b, cc);
            once = false;
        };
        e.Subscribe(a.F());
        e.Subscribe(b.F());
        e.Subscribe(cc.F());
        e.Invoke(0);
        EXPECT_EQ(log.calls, c.first) << c.name;
        log.calls.clear();
        e.Invoke(0);
        EXPECT_EQ(log.calls, c.second) << c.name;
    }
}

// Equal delegates are not merged: each Subscribe adds an entry, and Unsubscribe takes away just
// one of them.
TEST(Event, DoubleSubscribeRunsTwiceAndOneUnsubscribeRemovesOne)
{
    Log log;
    Listener a{&log, 'A'};
    Event<int> e;
    e.Subscribe(a.F());
    e.Subscribe(a.F());
    e.Invoke(0);
    EXPECT_EQ(log.calls, "AA");
    e.Unsubscribe(a.F());
    log.calls.clear();
    e.Invoke(0);
    EXPECT_EQ(log.calls, "A");
}

TEST(Event, NestedInvocationKeepsRemovalsUntilTheOuterEnds)
{
    Log log;
    Event<int> e;
    Listener b{&log, 'B'};
    int depth = 0;
    e.Subscribe(FuncL<int>(&log, 1, [&](EventSender, int) {
        log.calls += 'N';
        // Only the first call removes B and re-enters; the nested call finds depth at 1 and just
        // logs, which stops the recursion. Each level logs one N and both skip B, giving "NN".
        if (depth++ == 0)
        {
            e.Unsubscribe(b.F());
            e.Invoke(0); // re-entered: must not disturb the outer loop
        }
    }));
    e.Subscribe(b.F());
    e.Invoke(0);
    EXPECT_EQ(log.calls, "NN") << "the removed listener is not called again";
    // The removal itself waits for the next invocation to begin.
    EXPECT_EQ(e.GetListenerCount(), 2u);
    log.calls.clear();
    // Depth is 2 by now, so the lambda only logs. Beginning this invocation drops B's entry, and
    // the count goes from 2 to 1.
    e.Invoke(0);
    EXPECT_EQ(log.calls, "N");
    EXPECT_EQ(e.GetListenerCount(), 1u);
}
