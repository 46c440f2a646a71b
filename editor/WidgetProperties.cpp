/*
 * Keeps a panel in step with the selection: the constructor subscribes to two signals of the
 * workspace manager, both handlers go straight to Rebuild, and Rebuild drops the old controls and
 * makes new ones for the active workspace. AddButtons and AddButton then fill the rows under the
 * controller. The duplicate and stacking buttons store no workspace but look up the active one
 * when clicked. InstallWidgetProperties registers the factory that makes the panel.
 */
#include "editor/WidgetProperties.h"

#include "editor/PanelManager.h"
#include "editor/SelectionSettingsController.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

namespace Vantel
{
    namespace
    {
        // The same anchor number that Deserialize sets in the header, so change the two together.
        constexpr int TopRight = 10;
        constexpr float InitialHeight = 106.0f;
        constexpr float LeftColumn = 10.0f;
        constexpr float RightColumn = 190.0f;
        constexpr int CentredText = 18;

        // The buttons' captureless lambdas convert to this plain function pointer. With no active
        // workspace a click does nothing.
        void RunOnActive(void (*command)(WorkSpace&))
        {
            if (WorkSpace* active = WorkSpaceManager::GetActive())
                command(*active);
        }
    }

    WidgetProperties::WidgetProperties(Widget* parent, int anchor) : Panel(parent, anchor)
    {
        SetSize({Width, InitialHeight});
        Widget::SetVisible(false);
        // Held as a member so that the destructor unsubscribes from the very manager subscribed to
        // here, even if Instance has changed by then.
        manager_ = Shared<WorkSpaceManager>(WorkSpaceManager::Instance());
        if (manager_)
        {
            manager_->SelectionChanged.Subscribe(MakeFunc(this, &WidgetProperties::OnSelectionChanged));
            manager_->ActiveChanged.Subscribe(MakeFunc(this, &WidgetProperties::OnActiveChanged));
        }
    }

    WidgetProperties::~WidgetProperties()
    {
        if (manager_)
        {
            manager_->SelectionChanged.Unsubscribe(MakeFunc(this, &WidgetProperties::OnSelectionChanged));
            manager_->ActiveChanged.Unsubscribe(MakeFunc(this, &WidgetProperties::OnActiveChanged));
        }
    }

    void WidgetProperties::OnSelectionChanged(EventSender, const WidgetList&) { Rebuild(); }
    void WidgetProperties::OnActiveChanged(EventSender, WorkSpace*) { Rebuild(); }

    void WidgetProperties::Rebuild()
    {
        // Removal is deferred: a rebuild may run inside one of these
        // controls' own handlers.
        for (const Shared<Widget>& child : WidgetList(GetChildren()))
            Widget::RemoveChild(child);
        // Cleared before the early return below, so the getters report no controller and no
        // buttons while the panel is hidden.
        controller_ = nullptr;
        buttons_.clear();

        WorkSpace* active = WorkSpaceManager::GetActive();
        const size_t selected = active ? active->GetSelection().size() : 0;
        if (selected == 0)
        {
            Widget::SetVisible(false);
            return;
        }
        Widget::SetVisible(true);
        if (Widget* panels = GetParent())
            panels->SetVisible(true);
        controller_ = New<SelectionSettingsController>(this, 0.0f, 0.0f, GetBounds().Width(), active);
        AddChild(controller_);
        const float h = controller_->GetBounds().Height();
        const bool pinned = active->IsPinned();
        // A pinned page gets no button room. Unpinned, with a controller 200 high, the target
        // height is 265: the button rows start at 200 and 230, and the second ends at 260 with 5
        // to spare.
        AnimateResize({GetBounds().Width(), h + (pinned ? 0.0f : ButtonRoom)});
        if (!pinned)
            AddButtons(h, selected);
    }

    void WidgetProperties::AddButtons(float y, size_t selected)
    {
        AddButton(selected == 1 ? "[ DELETE WIDGET ]" : "[ DELETE WIDGETS ]", LeftColumn, y,
                  [] { Widget::DeleteWidgets(DeleteConfirm::IfEnabled); });
        AddButton("[ DUPLICATE ]", RightColumn, y, [] { RunOnActive([](WorkSpace& w) { w.Duplicate(); }); });
        AddButton("[ BRING TO FRONT ]", LeftColumn, y + ButtonHeight,
                  [] { RunOnActive([](WorkSpace& w) { w.ReorderSelection(Reorder::BringToFront); }); });
        AddButton("[ SEND TO BACK ]", RightColumn, y + ButtonHeight,
                  [] { RunOnActive([](WorkSpace& w) { w.ReorderSelection(Reorder::SendToBack); }); });
    }

    void WidgetProperties::AddButton(const char* caption, float x, float y, std::function<void()> action)
    {
        auto button = New<Button>(this, x, y, ButtonWidth, ButtonHeight);
        button->SetLabel(caption, CentredText);
        button->fontSize = ButtonTextSize;
        // The number passed is the list size before the push below, so the buttons get 0, 1, 2 and
        // 3; push_back has to stay after this.
        button->Clicked.Subscribe(FuncL<const WindowEvent&>(this, int(buttons_.size()),
                                                            [action](EventSender, const WindowEvent&) { action(); }));
        AddChild(button);
        buttons_.push_back(button);
    }

    void InstallWidgetProperties()
    {
        PanelManager::SetPanelKind(
            PanelManager::Slot::WidgetProperties,
            {[](PanelManager& manager) -> Shared<Panel> { return New<WidgetProperties>(&manager, TopRight); }, {}});
    }
}
