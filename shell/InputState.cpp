/*
 * Keeps one record of held keys and waiting events for the whole program, shared by the static
 * functions. Pushing updates the table and the queue together, so a key reads as down while its
 * event still waits to be popped.
 */
#include "shell/InputState.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>

namespace Vantel
{
    namespace
    {
        struct InputRecord
        {
            std::array<uint8_t, InputState::KeyTableSize> keys{};
            std::deque<WindowEvent> queue;
        };

        InputRecord& Record()
        {
            static InputRecord record;
            return record;
        }

        bool InTable(int key) { return key >= 0 && key < InputState::KeyTableSize; }
    }

    void InputState::PushEvent(const WindowEvent& e)
    {
        InputRecord& r = Record();
        // Guards the array index only: an event whose code lies outside the table is still queued.
        if (InTable(e.key))
        {
            if (e.type == WindowEventType::KeyDown)
                r.keys[e.key] = 1;
            else if (e.type == WindowEventType::KeyUp)
                r.keys[e.key] = 0;
        }
        r.queue.push_back(e);
    }

    bool InputState::PopEvent(WindowEvent& e)
    {
        InputRecord& r = Record();
        if (r.queue.empty())
            return false;
        e = r.queue.front();
        r.queue.pop_front();
        return true;
    }

    // Leaves the queue alone, so key events already waiting are still popped.
    void InputState::ClearKeys() { Record().keys.fill(0); }

    int InputState::GetKeyState(int key) { return InTable(key) ? Record().keys[key] : 0; }

    std::size_t InputState::QueuedCount() { return Record().queue.size(); }

    void InputState::DropPointerEvents()
    {
        std::erase_if(Record().queue, [](const WindowEvent& e) {
            return e.type == WindowEventType::PointerDown || e.type == WindowEventType::PointerMove ||
                   e.type == WindowEventType::PointerUp;
        });
    }

    void InputState::Reset()
    {
        ClearKeys();
        Record().queue.clear();
    }

    void ScaleEventPosition(WindowEvent& e, float uiScaleFactor)
    {
        // The negated comparison also catches NaN, which a test for <= 0 would let through. With a
        // factor of 1.5, x = 300 becomes 200.
        if (!(uiScaleFactor > 0.0f) || !std::isfinite(uiScaleFactor))
            return;
        e.x /= uiScaleFactor;
        e.y /= uiScaleFactor;
    }
}
