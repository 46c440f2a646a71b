#include "widgets/UndoHistory.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vantel;

namespace
{
    // A document of one integer; each command records the value it replaced.
    struct Doc
    {
        UndoHistory history{nullptr};
        int value = 0;
        std::string log;

        void Set(int v)
        {
            int old = value;
            value = v;
            history.PushAction([this, old, v](WorkSpace*) -> RedoEntry {
                value = old;
                log += "u";
                return [this, v](WorkSpace*) {
                    value = v;
                    log += "r";
                };
            });
        }
    };
}

TEST(UndoHistory, StackLaws)
{
    Doc d;
    d.Set(1);
    d.Set(2);
    d.history.Undo();
    EXPECT_EQ(d.value, 1);
    d.history.Redo();
    EXPECT_EQ(d.value, 2);
    d.history.Undo();
    d.history.Undo();
    EXPECT_EQ(d.value, 0);
    d.history.Undo(); // empty: nothing
    EXPECT_EQ(d.value, 0);
    EXPECT_EQ(d.history.GetRedoCount(), 2);
    d.history.Redo();
    EXPECT_EQ(d.value, 1);
    EXPECT_EQ(d.history.GetRedoCount(), 1) << "redo keeps the rest of the redo stack";
    d.Set(5);
    EXPECT_EQ(d.history.GetRedoCount(), 0) << "a new command empties the redo stack";
    d.history.Redo();
    EXPECT_EQ(d.value, 5);
    EXPECT_EQ(d.log, "uruur");
}

TEST(UndoHistory, EntriesThatRunCommandsKeepTheStacksConsistent)
{
    UndoHistory history{nullptr};
    int runs = 0;
    // An entry that pushes during its own run (what a careless command might
    // do) must not corrupt the stacks.
    history.PushAction([&](WorkSpace*) -> RedoEntry {
        ++runs;
        history.PushAction([](WorkSpace*) -> RedoEntry { return {}; });
        return {};
    });
    history.Undo();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Redo(); // an empty redo entry is skipped safely
    EXPECT_EQ(history.GetUndoCount(), 2);
}
