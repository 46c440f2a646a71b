#pragma once

// A panel that stays hidden until shown. While visible it is a child of the
// current project's panel manager, above the docked panels; a hide fades it
// out over 0.2 s before it leaves; a focus change that leaves it without the
// focus hides it at once.
//
// One hide fade is held at a time: a hide while it runs does nothing, a show
// cancels it. A pop-up shown while its removal from the manager is still
// queued stays in the manager. When it leaves the manager it forgets the
// pointers it and its descendants track (ReleaseTouches), so no press stays
// held without its release; a manager that dies with pop-ups in it leaves
// them hidden and without a parent.

#include "editor/Panel.h"

namespace Vantel
{
    class PopUp : public Panel
    {
    public:
        static constexpr double HideFadeTime = 0.2;
        static constexpr int FocusTag = 82;

        // No parent, anchor 16, hidden and transparent.
        PopUp();
        ~PopUp() override;

        // Run by SetVisible(true) before the pop-up becomes visible.
        virtual void OnShow() {}
        // Run when the hide fade has ended, before the pop-up becomes invisible.
        virtual void OnHide() {}
        virtual bool HidesOnFocusLoss() const { return true; }

        bool IsDocked() const override { return false; }

        // true: OnShow, visible, a member of the panel manager, opaque from
        // the next update. false: the fading hide.
        void SetVisible(bool visible) override;
        // Hidden now: no fade, no OnHide; the hide fade is cancelled.
        void HideAtOnce();
        bool IsHiding() const { return hideFade_ && !hideFade_->IsDone(); }

        // A press or move outside while unfocused starts the fading hide.
        void OnTouchEvent(const WindowEvent& event) override;
        // Leaving a parent releases the tracked pointers; losing it while
        // shown (the manager is destroyed) hides the pop-up at once.
        void SetParent(Widget* parent) override;

    protected:
        // Clears the touch maps of the pop-up and every descendant. Pop-ups
        // whose parts keep their own pressed state reset it here too.
        virtual void ReleaseTouches();

    private:
        void OnVisibilityChanged(EventSender sender, bool visible);
        void JoinPanelManager();
        void LeavePanelManager();
        void WatchFocus();
        void UnwatchFocus();
        void CancelHideFade();

        Shared<FloatRobot> hideFade_;
    };
}
