/*
 * Implements the AppScene interface without declaring any fields, so what it answers comes from
 * state kept elsewhere. The frame routine drives it in a fixed order: route events, run pending
 * commands, size the root, flush removed children, update, then lay out the overlays.
 */
#pragma once

// The widget tree the shell drives: the current project's root widget, its
// active workspace and the on-screen keyboard.

#include "shell/AppServices.h"

namespace Vantel
{
    class ProjectScene : public AppScene
    {
    public:
        bool HasRoot() const override;
        bool IsEditMode() const override;
        void ToggleEditMode() override;
        bool HasWidgets() const override;

        bool IsKeyboardVisible() const override;
        void KeyboardCut() override;
        void KeyboardCopy() override;
        void KeyboardPaste() override;

        void Undo() override;
        void Redo() override;
        void Cut() override;
        void Copy() override;
        void Paste() override;
        void SelectAll() override;

        // Size in points divided by the UI scale, unlike LayoutOverlay's: 1000 points at scale 2
        // arrive here as 500.
        void SetRootSize(float width, float height) override;
        void LayoutOverlay(float width, float height) override;
        void RouteEvent(const WindowEvent& e) override;
        void RunPendingCommands() override;
        void FlushRemovedChildren() override;
        void Update(double seconds) override;
    };
}
