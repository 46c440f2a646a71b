/*
 * Checks the reference counting behind Shared through an object that reports its own end. The
 * Counted destructor adds one to an int owned by the test, so a test can tell a living object from
 * one destroyed once or twice. That int is declared before the holders, because locals die in
 * reverse order and the destructor still writes through the pointer.
 */
#include "core/Object.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Vantel;

namespace
{
    struct Counted : Object
    {
        explicit Counted(int* destroyed) : destroyed(destroyed) {}
        ~Counted() override { ++*destroyed; }
        int* destroyed;
    };
}

TEST(Object, AdoptedCopiedAndDestroyedOnce)
{
    int destroyed = 0;
    {
        Shared<Counted> a = New<Counted>(&destroyed);
        EXPECT_EQ(a->GetRefCount(), 1);
        {
            Shared<Counted> b = a;
            EXPECT_EQ(a->GetRefCount(), 2);
        }
        EXPECT_EQ(a->GetRefCount(), 1);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, SelfAndSameObjectAssignmentKeepTheCount)
{
    int destroyed = 0;
    Shared<Counted> a = New<Counted>(&destroyed);
    Shared<Counted> b = a;
    Shared<Counted>& alias = a;
    a = alias;
    EXPECT_EQ(a->GetRefCount(), 2);
    a = b;
    // Assigning the raw pointer takes one count and gives up the one b already held, so two
    // holders still make 2.
    b = a.Get();
    EXPECT_EQ(a->GetRefCount(), 2);
    EXPECT_EQ(destroyed, 0);
    // The last holder assigned its own raw pointer must not destroy it.
    b.Reset();
    a = a.Get();
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);
}

TEST(Object, AssigningNullToTheLastHolderDestroysDuringTheAssignment)
{
    int destroyed = 0;
    Shared<Counted> a = New<Counted>(&destroyed);
    a = nullptr;
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(a);
}

TEST(Object, RawPointerConstructionRetainsAndAdoptionDoesNot)
{
    int destroyed = 0;
    auto* raw = new Counted(&destroyed); // count 1, owned by this test
    {
        Shared<Counted> held(raw);
        EXPECT_EQ(raw->GetRefCount(), 2);
    }
    EXPECT_EQ(raw->GetRefCount(), 1);
    // Adopt takes over the count that new gave, so Reset brings it to 0. The plain constructor
    // would make it 2, and the object would outlive the Reset.
    Shared<Counted> adopted(raw, Adopt);
    EXPECT_EQ(raw->GetRefCount(), 1);
    adopted.Reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, ConcurrentRetainAndReleaseBalance)
{
    int destroyed = 0;
    Shared<Counted> a = New<Counted>(&destroyed);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            // A copy dies at the end of its pass, so 800000 retains must meet 800000 releases.
            for (int i = 0; i < 100000; ++i)
            {
                Shared<Counted> copy = a;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);
}
