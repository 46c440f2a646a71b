#pragma once

// One page of user widgets: one of the workspace manager's 32 numbered pages
// or its overlay. It owns its widgets (as children), its selection, its undo
// history and four transition objects, and it carries out the editing
// commands that act on a selection.

#include "core/TypeIds.h"
#include "widgets/UndoHistory.h"
#include "widgets/Widget.h"
#include "widgets/WorkSpaceTransition.h"

#include <array>

namespace Vantel
{
    class WorkSpaceManager;

    class WorkSpace : public Widget
    {
    public:
        enum class Mode : int
        {
            Paste = 0,
            Redo = 1,
        };
        enum class Undoable : int
        {
            No = 0,
            Yes = 1,
        };

        static constexpr float PasteOffset = 32.0f;

        // The registry's constructor: visible, no parent, bounds (0, 0, 64, 64),
        // empty transition slots.
        WorkSpace();
        // A new project's page: hidden, the four slots filled with the default transition.
        explicit WorkSpace(Widget* parent);
        ~WorkSpace() override;

        int GetTypeId() const override { return TypeId::WorkSpace; }

        // Selection. Each change fires SelectionChanged once.
        Event<const WidgetList&> SelectionChanged;
        bool IsSelected(const Widget* widget) const;
        // Refuses widgets of type -1 (without an event).
        void Select(const Shared<Widget>& widget);
        void Deselect(const Widget* widget);
        void ToggleSelection(const Shared<Widget>& widget);
        void ClearSelection();
        void SelectOnly(const Shared<Widget>& widget);
        void ToggleSelectionList(const WidgetList& widgets);
        void SetSelection(const WidgetList& widgets);
        void SelectAll();
        void SelectInRect(const WindowEvent& event, glm::vec2 a, glm::vec2 b);
        const WidgetList& GetSelection() const { return selection_; }

        // Editing commands; each does nothing while a transition runs on the page.
        void ReorderSelection(Reorder kind);
        Xli::Value MakeCopy() const;
        void Copy() const;
        void Cut();
        void Paste();
        void Duplicate();
        void DeserializeWidgetsFromCopy(const Xli::Value& copy, Undoable undoable, Mode mode);
        Shared<Widget> FindChildByGuid(const Xli::String& guid) const;
        Xli::Value RemoveByGuids(const std::vector<Xli::String>& guids);
        void Undo();
        void Redo();
        UndoHistory& GetUndoHistory() { return history_; }
        // Whether editing commands may change the page now.
        bool CanEdit() const { return !IsTransitionRunning(); }

        // Transitions.
        void SetTransition(int slot, const Shared<WorkSpaceTransition>& transition);
        Shared<WorkSpaceTransition> GetTransition(int slot) const;
        void StartTransition(int slot, double delay);
        bool IsTransitionRunning() const;
        const Shared<WorkSpaceTransition>& GetActiveTransition() const { return active_; }

        int GetHotkey() const { return hotkey_; }
        const Xli::String& GetWorkSpaceGuid() const { return guid_; }
        bool IsPinned() const { return pinWidgets_; }
        // A change is stored, marks the workspace modified and fires PinnedChanged.
        void SetPinned(bool pinned);
        Event<bool> PinnedChanged;
        bool IsOverlay() const { return overlay_; }
        void SetOverlay(bool overlay) { overlay_ = overlay; }
        int GetPasteCounter() const { return pasteCounter_; }

        // Widget overrides.
        bool IsVisible() const override;
        bool HitTest(glm::vec2 point) override;
        void Update(double now) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void AddChild(const Shared<Widget>& child) override;
        void RemoveChild(const Shared<Widget>& child) override;
        bool AcceptsChildType(int typeId) const override { return TypeId::IsPlaceableWidget(typeId); }
        Xli::Value Serialize() const override;
        void Deserialize(const Xli::Value& node) override;

        // The GUID text of a widget ("" when it has none).
        static Xli::String GuidOf(const Widget& widget);

    private:
        WorkSpaceManager* GetManager() const;
        void FireSelectionChanged() { SelectionChanged.Invoke(selection_); }
        int IndexInSelection(const Widget* widget) const;

        UndoHistory history_{this};
        WidgetList selection_;
        std::array<Shared<WorkSpaceTransition>, TransitionSlot::Count> slots_;
        Shared<WorkSpaceTransition> active_;
        int hotkey_ = -1;
        Xli::String guid_;
        Xli::String lastPastedCopyGuid_;
        int pasteCounter_ = 0;
        bool pinWidgets_ = false;
        bool overlay_ = false;
    };
}
