#pragma once

// The input record: which keys are down and the queue of input events that
// the event handler fills and the frame routine drains, both on the main
// thread (no lock).

#include "core/WindowEvent.h"

#include <cstddef>

namespace Vantel
{
    class InputState
    {
    public:
        static constexpr int KeyTableSize = 202;

        // Records a key-down (1) or key-up (0) in the key table for codes
        // 0..201, then appends the event to the queue.
        static void PushEvent(const WindowEvent& e);

        // Copies the oldest event into e and removes it; false when empty.
        static bool PopEvent(WindowEvent& e);

        // Marks every key as up. Used before commands that open modal
        // dialogs (their key-up never arrives) and on Escape.
        static void ClearKeys();

        // 1 while the key is down, 0 otherwise (also for codes outside the table).
        static int GetKeyState(int key);

        static std::size_t QueuedCount();

        // Removes the queued pointer events (down, move, up), keeping the
        // others in order.
        static void DropPointerEvents();

        // Empties the queue and the key table.
        static void Reset();
    };

    // Converts the event's position from points to layout units by dividing
    // by the UI scale factor. A factor that is not a positive number leaves
    // the position as it is.
    void ScaleEventPosition(WindowEvent& e, float uiScaleFactor);
}
