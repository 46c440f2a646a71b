#include "messaging/EventList.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace
{

    using List = Vantel::EventList<int, char>;

    // Owners are addresses of these objects; tags tell registrations of one owner apart.
    int ownerA, ownerB, ownerC;

    struct Script
    {
        List list;
        std::string log;

        // An entry that logs its letter, then runs an optional action on the list.
        void Add(const void* owner, int tag, char letter, std::function<void(Script&)> action = {})
        {
            list.Add(owner, tag, [this, letter, action](int*, char arg) {
                log += letter;
                log += arg;
                if (action)
                    action(*this);
            });
        }

        // Runs one invocation and returns what it logged.
        std::string Run(char arg)
        {
            log.clear();
            list.Invoke(arg);
            return log;
        }
    };

    struct Case
    {
        const char* name;
        std::function<void(Script&)> setup;
        const char* first;  // log of the first invocation (letter, then the argument)
        const char* second; // log of the second one
    };

    const Case kCases[] = {
        {"empty list does nothing", [](Script&) {}, "", ""},
        {"registration order",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a');
             s.Add(&ownerB, 1, 'b');
             s.Add(&ownerA, 2, 'c');
         },
         "a1b1c1", "a2b2c2"},
        {"adding a pair twice keeps the first callback",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a');
             s.Add(&ownerA, 1, 'x');
         },
         "a1", "a2"},
        {"one removal removes a pair added twice",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a');
             s.Add(&ownerA, 1, 'x');
             s.list.Remove(&ownerA, 1);
         },
         "", ""},
        {"removing an unknown pair has no effect",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a');
             s.list.Remove(&ownerA, 2);
             s.list.Remove(&ownerB, 1);
         },
         "a1", "a2"},
        {"a callback that removes itself is called once, the others every time",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a');
             s.Add(&ownerB, 1, 'b', [](Script& t) { t.list.Remove(&ownerB, 1); });
             s.Add(&ownerC, 1, 'c');
         },
         "a1b1c1", "a2c2"},
        {"a callback that removes the next entry: still called now, gone after",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a', [](Script& t) { t.list.Remove(&ownerB, 1); });
             s.Add(&ownerB, 1, 'b');
             s.Add(&ownerC, 1, 'c');
         },
         "a1b1c1", "a2c2"},
        {"remove then add inside an invocation keeps the old callback in place",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a', [](Script& t) {
                 t.list.Remove(&ownerB, 1);
                 t.Add(&ownerB, 1, 'x');
             });
             s.Add(&ownerB, 1, 'b');
             s.Add(&ownerC, 1, 'c');
         },
         "a1b1c1", "a2b2c2"},
        {"an entry added during an invocation is called from the next one",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a', [](Script& t) { t.Add(&ownerC, 7, 'n'); });
             s.Add(&ownerB, 1, 'b');
         },
         "a1b1", "a2b2n2"},
        {"a nested invocation of the same list",
         [](Script& s) {
             s.Add(&ownerA, 1, 'a', [](Script& t) {
                 if (t.log == "a1") // only from the first outer call
                     t.list.Invoke('n');
             });
             s.Add(&ownerB, 1, 'b', [](Script& t) { t.list.Remove(&ownerB, 1); });
         },
         // the outer call runs a, the nested call runs a and b (b asks for its
         // removal), then the outer call still runs b; b is gone afterwards
         "a1anbnb1", "a2"},
    };

    void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

    class EventListScript : public testing::TestWithParam<Case>
    {};

    TEST_P(EventListScript, TwoInvocations)
    {
        const Case& c = GetParam();
        Script s;
        c.setup(s);
        EXPECT_EQ(s.Run('1'), c.first);
        EXPECT_EQ(s.Run('2'), c.second);
        EXPECT_FALSE(s.list.IsInvoking());
    }

    INSTANTIATE_TEST_SUITE_P(Cases, EventListScript, testing::ValuesIn(kCases),
                             [](const testing::TestParamInfo<Case>& info) {
                                 std::string name;
                                 for (const char* p = info.param.name; *p; ++p)
                                     name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                                 return name;
                             });

    TEST(EventList, PassesTheSenderAndArguments)
    {
        int sender = 0;
        Vantel::EventList<int, const std::string&, int> list(&sender);
        int* seen = nullptr;
        std::string text;
        int number = 0;
        list.Add(&ownerA, 0, [&](int* s, const std::string& t, int n) {
            seen = s;
            text = t;
            number = n;
        });
        list.Invoke("hello", 42);
        EXPECT_EQ(seen, &sender);
        EXPECT_EQ(text, "hello");
        EXPECT_EQ(number, 42);
    }

    TEST(EventList, ContainsFollowsAddAndRemove)
    {
        List list;
        list.Add(&ownerA, 3, [](int*, char) {});
        EXPECT_TRUE(list.Contains(&ownerA, 3));
        EXPECT_FALSE(list.Contains(&ownerA, 4));
        EXPECT_FALSE(list.Contains(&ownerB, 3));
        list.Remove(&ownerA, 3);
        EXPECT_FALSE(list.Contains(&ownerA, 3));
    }

    // A callback that throws ends the invocation; the list is usable afterwards
    // and a removal requested before the throw has taken effect.
    TEST(EventList, ThrowingCallbackLeavesTheListConsistent)
    {
        Script s;
        s.Add(&ownerA, 1, 'a', [](Script& t) {
            t.list.Remove(&ownerA, 1);
            throw std::runtime_error("handler failed");
        });
        s.Add(&ownerB, 1, 'b');
        EXPECT_THROW(s.list.Invoke('1'), std::runtime_error);
        EXPECT_FALSE(s.list.IsInvoking());
        EXPECT_FALSE(s.list.Contains(&ownerA, 1));
        EXPECT_EQ(s.Run('2'), "b2");
    }

    // A callback that registers many new entries (growing the storage) keeps
    // running safely and still uses its own captured state afterwards.
    TEST(EventList, CallbackAddingManyEntriesKeepsRunning)
    {
        List list;
        int calls = 0;
        std::string captured = "state that must survive growth";
        std::string seenAfterAdding;
        list.Add(&ownerA, 0, [&list, &calls, captured, &seenAfterAdding](int*, char) {
            for (int i = 1; i <= 500; ++i)
                list.Add(&ownerB, i, [&calls](int*, char) { ++calls; });
            seenAfterAdding = captured;
        });
        list.Invoke('x');
        EXPECT_EQ(seenAfterAdding, captured);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(list.Size(), 501u);
        list.Invoke('y'); // the first callback adds nothing new: all pairs exist
        EXPECT_EQ(calls, 500);
    }

} // namespace
