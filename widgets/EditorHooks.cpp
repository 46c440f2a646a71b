#include "widgets/EditorHooks.h"

namespace Vantel
{
    EditorHooks& EditorHooks::Get()
    {
        static EditorHooks hooks;
        return hooks;
    }

    void EditorHooks::ShowPanels()
    {
        if (Get().showPanels)
            Get().showPanels();
    }

    void EditorHooks::HidePanels()
    {
        if (Get().hidePanels)
            Get().hidePanels();
    }

    bool EditorHooks::KeyboardVisible() { return Get().isKeyboardVisible && Get().isKeyboardVisible(); }
    bool EditorHooks::PaletteDragging() { return Get().isPaletteDragging && Get().isPaletteDragging(); }

    void EditorHooks::ClearPaletteDragging()
    {
        if (Get().clearPaletteDragging)
            Get().clearPaletteDragging();
    }

    bool EditorHooks::IsPaletteSample(const Widget* widget)
    {
        return Get().isPaletteSample && Get().isPaletteSample(widget);
    }
}
