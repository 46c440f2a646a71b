#pragma once

// The undo history of one workspace. An undo entry reverses one change and
// returns the redo entry that re-applies it. Entries find widgets again by
// their GUID text, never by pointer.

#include <functional>
#include <utility>
#include <vector>

namespace Vantel
{
    class WorkSpace;

    using RedoEntry = std::function<void(WorkSpace*)>;
    using UndoEntry = std::function<RedoEntry(WorkSpace*)>;

    class UndoHistory
    {
    public:
        explicit UndoHistory(WorkSpace* workspace) : workspace_(workspace) {}

        // Empties the redo stack, then appends the entry.
        void PushAction(UndoEntry entry);
        // Runs the newest undo entry and moves it to the redo stack.
        void Undo();
        // Runs the newest redo entry and puts its undo entry back.
        void Redo();

        int GetUndoCount() const { return static_cast<int>(undo_.size()); }
        int GetRedoCount() const { return static_cast<int>(redo_.size()); }

    private:
        WorkSpace* workspace_;
        std::vector<UndoEntry> undo_;
        std::vector<std::pair<RedoEntry, UndoEntry>> redo_;
    };
}
