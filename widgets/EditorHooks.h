#pragma once

// What the widget tree asks of the editor (panel manager, on-screen keyboard,
// widget palette), which is built above it. The editor installs the hooks;
// until then they answer "hidden" and "not dragging", and the panels are the
// root widget's panel manager, shown and hidden directly.

#include <functional>

namespace Vantel
{
    class Widget;

    struct EditorHooks
    {
        std::function<void()> showPanels;
        std::function<void()> hidePanels;
        std::function<bool()> isKeyboardVisible;
        // The widget palette's flag while it places a widget it just created.
        std::function<bool()> isPaletteDragging;
        std::function<void()> clearPaletteDragging;
        // Whether the widget is one of the widget palette's samples.
        std::function<bool(const Widget*)> isPaletteSample;

        static EditorHooks& Get();

        static void ShowPanels();
        static void HidePanels();
        static bool KeyboardVisible();
        static bool PaletteDragging();
        static void ClearPaletteDragging();
        static bool IsPaletteSample(const Widget* widget);
    };
}
