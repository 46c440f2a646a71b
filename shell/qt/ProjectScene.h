#pragma once

// The frame routine's view of the current project's widget tree: the root
// widget, its edit mode, and the commands on the active workspace.

#include "shell/AppServices.h"

namespace Vantel
{
    class RootWidget;
    class WorkSpace;

    class ProjectScene : public AppScene
    {
    public:
        bool HasRoot() const override;
        bool IsEditMode() const override;
        void ToggleEditMode() override;
        bool HasWidgets() const override;

        // The on-screen keyboard belongs to the editor; until it exists it is
        // never visible and these do nothing.
        bool IsKeyboardVisible() const override;
        void KeyboardCut() override {}
        void KeyboardCopy() override {}
        void KeyboardPaste() override {}

        void Undo() override;
        void Redo() override;
        void Cut() override;
        void Copy() override;
        void Paste() override;
        void SelectAll() override;

        void SetRootSize(float width, float height) override;
        void RouteEvent(const WindowEvent& e) override;
        void FlushRemovedChildren() override;
        void Update(double seconds) override;

    private:
        static RootWidget* Root();
        static WorkSpace* Active();
    };
}
