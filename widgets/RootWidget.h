#pragma once

// The top of a project's widget tree: it holds the edit-mode flag every
// editable widget consults, the grid size used for snapping, and the focus
// handler list invoked after every focus change in the tree.

#include "messaging/EventList.h"
#include "widgets/Widget.h"

namespace Vantel
{
    class RootWidget : public Widget
    {
    public:
        static constexpr int DefaultGridSize = 16;

        RootWidget();
        ~RootWidget() override;

        // The root widget of the current project (set by the project), or null.
        static RootWidget* GetCurrent();
        static void SetCurrent(RootWidget* root);

        bool IsEditMode() const { return editMode_; }
        void SetEditMode(bool editMode) { editMode_ = editMode; }

        // The grid size, never below 1.
        int GetGridSize() const { return gridSize_ < 1 ? 1 : gridSize_; }
        void SetGridSize(int size) { gridSize_ = size < 1 ? 1 : size; }

        // Invoked after every Focus and every Unfocus that took the focus away.
        EventList<RootWidget> FocusChanged{this};

        // The widget node plus "gridSize" (0 or less is written and read as 1).
        Xli::Value Serialize() const override;
        void Deserialize(const Xli::Value& node) override;

    private:
        bool editMode_ = false;
        int gridSize_ = DefaultGridSize;
    };

    inline RootWidget* GetRootWidget() { return RootWidget::GetCurrent(); }
}
