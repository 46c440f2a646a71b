#include "editor/PopUp.h"

#include "widgets/Project.h"
#include "widgets/RootWidget.h"

namespace Vantel
{
    namespace
    {
        constexpr int HideFadeTag = 1;

        void ClearTouchesBelow(Widget& widget)
        {
            widget.ClearTouches();
            for (auto& child : widget.GetChildren())
                ClearTouchesBelow(*child);
        }
    }

    PopUp::PopUp() : Panel(nullptr, Unplaced)
    {
        // Hidden before the handler listens: construction needs no project.
        Widget::SetVisible(false);
        SetOpacity(0.0f);
        VisibilityChanged.Subscribe(MakeFunc(this, &PopUp::OnVisibilityChanged));
    }

    PopUp::~PopUp()
    {
        UnwatchFocus();
        if (hideFade_)
            hideFade_->Cancel();
    }

    void PopUp::SetVisible(bool visible)
    {
        Shared<Widget> self(this); // leaving the manager may drop the last other reference
        if (visible)
        {
            CancelHideFade();
            OnShow();
            Widget::SetVisible(true);
            // Also when the flag was already set: membership is checked here,
            // not only on a change of visibility.
            JoinPanelManager();
            FadeIn(*this, 0.0);
        }
        else if (!IsHiding() && GetVisibleFlag())
        {
            if (!GetRootWidget())
            {
                // No root drives animations: nothing could end the fade.
                OnHide();
                Widget::SetVisible(false);
                return;
            }
            hideFade_ = FadeOut(*this, HideFadeTime);
            hideFade_->Completed.Subscribe(
                FuncL<SerializableObject*>(this, HideFadeTag, [this](EventSender, SerializableObject*) {
                    hideFade_ = nullptr;
                    OnHide();
                    Widget::SetVisible(false);
                }));
        }
        WatchFocus();
    }

    void PopUp::HideAtOnce()
    {
        Shared<Widget> self(this);
        CancelHideFade();
        Widget::SetVisible(false);
        UnwatchFocus();
    }

    void PopUp::CancelHideFade()
    {
        if (!hideFade_)
            return;
        hideFade_->Cancel();
        hideFade_ = nullptr;
    }

    void PopUp::OnVisibilityChanged(EventSender, bool visible)
    {
        if (visible)
            JoinPanelManager();
        else
            LeavePanelManager();
    }

    void PopUp::JoinPanelManager()
    {
        Widget* manager = GetPanelManager();
        if (!manager)
            return;
        Shared<Widget> self(this);
        if (GetParent() && GetParent() != manager)
            GetParent()->RemoveChild(self);
        SetParent(manager);
        // Adding a child whose removal is queued keeps it.
        manager->AddChild(self);
    }

    void PopUp::LeavePanelManager()
    {
        if (Widget* parent = GetParent())
            parent->RemoveChild(Shared<Widget>(this));
    }

    void PopUp::WatchFocus()
    {
        RootWidget* root = GetRootWidget();
        if (!root)
            return;
        root->FocusChanged.Add(this, FocusTag, [this](RootWidget*) {
            if (HasFocus() || !HidesOnFocusLoss())
                return;
            HideAtOnce();
        });
    }

    void PopUp::UnwatchFocus()
    {
        if (RootWidget* root = GetRootWidget())
            root->FocusChanged.Remove(this, FocusTag);
    }

    void PopUp::OnTouchEvent(const WindowEvent& event)
    {
        const bool pressOrMove = event.type == WindowEventType::PointerDown || event.type == WindowEventType::PointerMove;
        if (pressOrMove && !HitTest(glm::vec2(event.x, event.y)) && !HasFocus())
            SetVisible(false);
        Panel::OnTouchEvent(event);
    }

    void PopUp::SetParent(Widget* parent)
    {
        const bool leaving = GetParent() && parent != GetParent();
        Panel::SetParent(parent);
        if (!leaving)
            return;
        ReleaseTouches();
        // Dropped while still shown: its manager is going away. Hidden at
        // once, so that the next show joins the manager of that time.
        if (!parent && GetVisibleFlag())
            HideAtOnce();
    }

    void PopUp::ReleaseTouches() { ClearTouchesBelow(*this); }
}
