/*
 * Forwards requests from the widget tree to callables in one shared EditorHooks object, testing
 * each first because invoking an empty std::function throws std::bad_function_call.
 */
#include "widgets/EditorHooks.h"

#include "widgets/RootWidget.h"

namespace Vantel
{
    // Built on the first call, so it is usable even during static initialisation. Install hooks
    // through the reference; changes to a copy have no effect here.
    EditorHooks& EditorHooks::Get()
    {
        static EditorHooks hooks;
        return hooks;
    }

    namespace
    {
        // Without an installed hook, the root widget's panel manager is shown
        // or hidden directly.
        void SetRootPanelsVisible(bool visible)
        {
            // With no root widget or no panel manager, the request is dropped, not kept for later.
            if (RootWidget* root = GetRootWidget())
                if (Widget* panels = root->GetPanelManagerWidget())
                    panels->SetVisible(visible);
        }
    }

    void EditorHooks::ShowPanels()
    {
        if (Get().showPanels)
            Get().showPanels();
        else
            SetRootPanelsVisible(true);
    }

    void EditorHooks::HidePanels()
    {
        if (Get().hidePanels)
            Get().hidePanels();
        else
            SetRootPanelsVisible(false);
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
        // Without a hook, every widget, null included, gives false.
        return Get().isPaletteSample && Get().isPaletteSample(widget);
    }
}
