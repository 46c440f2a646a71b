#include "widgets/UndoHistory.h"

namespace Vantel
{
    void UndoHistory::PushAction(UndoEntry entry)
    {
        if (!entry)
            return;
        redo_.clear();
        undo_.push_back(std::move(entry));
    }

    void UndoHistory::Undo()
    {
        if (undo_.empty())
            return;
        // Taken off the stack before it runs, so the stacks stay consistent
        // whatever the entry does.
        UndoEntry entry = std::move(undo_.back());
        undo_.pop_back();
        RedoEntry redo = entry(workspace_);
        redo_.emplace_back(std::move(redo), std::move(entry));
    }

    void UndoHistory::Redo()
    {
        if (redo_.empty())
            return;
        auto pair = std::move(redo_.back());
        redo_.pop_back();
        if (pair.first)
            pair.first(workspace_);
        undo_.push_back(std::move(pair.second));
    }
}
