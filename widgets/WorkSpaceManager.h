#pragma once

// The widget that holds a project's 32 numbered workspaces and its overlay.
// It knows which page is current, switches pages with the transitions,
// answers the built-in OSC addresses, keeps every page as large as its
// parent (the root widget), forwards the pages' selection changes and names
// the workspace editing commands act on.

#include "core/TypeIds.h"
#include "widgets/Widget.h"
#include "widgets/WorkSpace.h"

#include <vector>

namespace Vantel
{
    class Osc;

    class WorkSpaceManager : public Widget
    {
    public:
        static constexpr int PageCount = 32;
        static constexpr int OverlayUiOrder = INT_MAX;
        // Handler ids of the built-in OSC addresses.
        static constexpr int SelectHandlerId = 31;
        static constexpr int VantelSelectHandlerId = 32;
        static constexpr int OverlayShowHandlerId = 33;

        // The registry's constructor: no pages until Deserialize.
        WorkSpaceManager();
        // A new project's manager: 32 hidden pages, the overlay, the configured
        // transitions, page 1 current and shown.
        explicit WorkSpaceManager(Widget* parent);
        ~WorkSpaceManager() override;

        // The manager that was set up last, or null.
        static WorkSpaceManager* Instance();
        // The active workspace of the current manager, or null.
        static WorkSpace* GetActive();
        // Makes this the manager Instance names again (the project that stays
        // current after a failed load puts its own manager back).
        void MakeInstance();

        int GetTypeId() const override { return TypeId::WorkSpaceManager; }

        // Fired with the selection whenever any page's selection changes.
        Event<const WidgetList&> SelectionChanged;
        // Fired with the new index after every switch.
        Event<int> PageChanged;
        // Fired with the active workspace after it changes (a switch, the
        // edit-overlay flag) and after the active one's pin flag changes.
        Event<WorkSpace*> ActiveChanged;

        void SelectWorkSpace(int index, ChangeSource source);
        void SelectPrevious(ChangeSource source);
        void SelectNext(ChangeSource source);
        void HandleOsc(Osc* endpoint, const Xli::String& address, const Xli::Value& value);

        int GetCurrentIndex() const;
        // The overlay while the edit-overlay flag is set, else the current page.
        WorkSpace* GetActiveWorkSpace() const;
        const std::vector<Shared<WorkSpace>>& GetPages() const { return pages_; }
        WorkSpace* GetPage(int index) const;
        const Shared<WorkSpace>& GetOverlay() const { return overlay_; }
        bool IsEditingOverlay() const { return editOverlay_; }
        void SetEditingOverlay(bool editing);

        // Four new transitions of the type id (the default one when the id
        // names no transition) in every page and the overlay.
        void CreateTransitions(int typeId);
        void EnsureOverlay();
        void ShowCurrentOnly();

        // Widget overrides.
        void SetParent(Widget* parent) override;
        void AddChild(const Shared<Widget>& child) override;
        void RemoveChild(const Shared<Widget>& child) override;
        bool AcceptsChildType(int typeId) const override { return typeId == TypeId::WorkSpace; }
        Widget* FindChildAt(glm::vec2 point) override;
        bool HitTest(glm::vec2 point) override;
        Xli::Value Serialize() const override;
        void Deserialize(const Xli::Value& node) override;
        Xli::Value SerializeChildren() const override;

    private:
        void InitCommon();
        void FollowParentBounds(const Rect& bounds);
        void SetCurrentIndex(int index, ChangeSource source);
        void RebuildPageList();

        std::vector<Shared<WorkSpace>> pages_;
        Shared<WorkSpace> overlay_;
        bool editOverlay_ = false;
    };
}
