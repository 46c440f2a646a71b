/*
 * Creates the editor's panels from a table of kinds, places them by anchor code and fades them in
 * and out as a group. The table is read once, in the constructor, so kinds must be set before a
 * manager is built. LayoutDocked first fits the two top-left panels to the width and then places
 * the children, because fitting can change their sizes. Pointer positions are multiplied by the UI
 * scale before they reach the panels.
 */
#include "editor/PanelManager.h"

#include "core/UserConfig.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"

#include <cmath>
#include <map>
#include <vector>

namespace Vantel
{
    namespace
    {
        constexpr int HideFadeTag = 1;

        std::array<PanelManager::PanelKind, PanelManager::SlotCount>& PanelKinds()
        {
            static std::array<PanelManager::PanelKind, PanelManager::SlotCount> kinds;
            return kinds;
        }

        // Whether any manager was shown in this run (the first fade-in is longer).
        bool& EverShown()
        {
            static bool shown = false;
            return shown;
        }

        float UiScale() { return UserConfig::Instance()->GetUiScaleFactor(); }
    }

    // Replaces the kind held for that slot; managers already built keep their panels.
    void PanelManager::SetPanelKind(Slot slot, PanelKind kind) { PanelKinds()[int(slot)] = std::move(kind); }

    void PanelManager::ForgetEverShown() { EverShown() = false; }

    PanelManager::PanelManager(Widget* parent) : Widget(parent, 0.0f, 0.0f, 64.0f, 64.0f)
    {
        // Calls the base version, so the manager starts hidden without a fade.
        Widget::SetVisible(false);
        for (int i = 0; i < SlotCount; ++i)
        {
            const PanelKind& kind = PanelKinds()[i];
            // A slot without a creator, or whose creator returns null, gets no panel; code that
            // uses a slot has to allow for that.
            if (!kind.create)
                continue;
            Shared<Panel> panel = kind.create(*this);
            if (!panel)
                continue;
            panel->SetParent(this);
            Widget::AddChild(panel);
            panels_[i] = panel;
            scalers_[i] = kind.setScale;
        }
        Panel* menu = GetSystemMenu();
        Panel* palette = GetWidgetPalette();
        if (palette)
            palette->SetDockOffset({PaletteDockOffset, 0.0f});
        // The width the two panels need at full size. It is set only when both exist, and
        // FitTopLeftPanels does nothing while it is 0.
        if (menu && palette)
            naturalWidth_ = menu->GetBounds().Width() + palette->GetBounds().Width() + PaletteDockOffset;
    }

    void PanelManager::FitTopLeftPanels(float width)
    {
        Panel* menu = GetSystemMenu();
        Panel* palette = GetWidgetPalette();
        if (!menu || !palette || naturalWidth_ == 0.0f)
            return;
        // With a natural width of 1000, a container 800 wide gives 0.8, subject to the minimum;
        // one 1500 wide gives 1.5, which is stored as such but applied as 1.
        float s = width / naturalWidth_;
        if (s < MinTopLeftScale)
            s = MinTopLeftScale;
        // Small changes are skipped to avoid rescaling on every resize step, but reaching exactly
        // 1 always goes through, so the panels do not stay slightly shrunk.
        const bool backToOne = s == 1.0f && topLeftScale_ != 1.0f;
        if (std::fabs(double(s) - double(topLeftScale_)) < ScaleDeadBand && !backToOne)
            return;
        topLeftScale_ = s;
        const float applied = s >= 1.0f ? 1.0f : s;
        const int slots[] = {int(Slot::SystemMenu), int(Slot::WidgetPalette)};
        for (int slot : slots)
            if (scalers_[slot])
                scalers_[slot](*panels_[slot], applied);
        palette->SetDockOffset({PaletteDockOffset * applied, 0.0f});
    }

    void PanelManager::SetVisible(bool visible)
    {
        if (visible)
        {
            // During a hide fade the flag is still set, so a show arriving then does not drop the
            // opacity to 0 first.
            if (!GetVisibleFlag())
                SetOpacity(0.0f);
            Widget::SetVisible(true);
            if (hideFade_)
            {
                // Left running, the old fade would hide the manager again on completion.
                hideFade_->Cancel();
                hideFade_ = nullptr;
            }
            // The flag is read here and set afterwards, so the first show still gets its own fade
            // time.
            FadeIn(*this, EverShown() ? ShowFadeTime : FirstShowFadeTime);
            EverShown() = true;
            return;
        }
        // The visible flag stays set until the fade completes, so a second hide would otherwise
        // start a second fade.
        if (IsHiding() || !GetVisibleFlag())
            return;
        if (!GetRootWidget())
        {
            // No root drives animations: nothing could end the fade.
            Widget::SetVisible(false);
            return;
        }
        hideFade_ = FadeOut(*this, HideFadeTime);
        hideFade_->Completed.Subscribe(
            FuncL<SerializableObject*>(this, HideFadeTag, [this](EventSender, SerializableObject*) {
                hideFade_ = nullptr;
                Widget::SetVisible(false);
            }));
    }

    bool PanelManager::HitTest(glm::vec2 point)
    {
        const glm::vec2 p = point * UiScale();
        // A point must also lie on a child: the gaps between panels do not count as hits, although
        // the manager's bounds cover them.
        return Widget::HitTest(p) && FindChildAt(p) != nullptr;
    }

    void PanelManager::OnWindowEvent(WindowEvent& event)
    {
        // Works on a copy, so the coordinates in the caller's event stay unscaled.
        WindowEvent scaled = event;
        const float s = UiScale();
        scaled.x *= s;
        scaled.y *= s;
        Widget::OnWindowEvent(scaled);
    }

    namespace
    {
        // Where the running totals of one anchor code stand.
        struct Run
        {
            float first = 0.0f;
            float second = 0.0f;
        };

        void PlaceRows(const std::vector<Panel*>& members, std::map<int, Run>& runs, float W, float H)
        {
            // The total in first counts a gap of 10 after the last panel too, and the extra 5
            // makes up for it. For W = 1000 and widths 100 and 200, first is 320, so the panels
            // start at 345 and 455 and the row ends at 655, centred on 500.
            const float cx = W / 2.0f + 5.0f;
            for (Panel* p : members)
            {
                Run& run = runs[p->GetAnchor()];
                const glm::vec2 size = p->GetSize();
                const float y = (p->GetAnchor() & 3) == 2 ? 10.0f : H - 10.0f - size.y;
                p->SetPosition({cx - run.first / 2.0f + run.second, y});
                run.second += size.x + 10.0f;
            }
        }

        // The same scheme turned upright: one panel 100 high in H = 600 gives first = 110 and y =
        // 305 - 55 = 250.
        void PlaceColumns(const std::vector<Panel*>& members, std::map<int, Run>& runs, float W, float H)
        {
            const float cy = H / 2.0f + 5.0f;
            for (Panel* p : members)
            {
                Run& run = runs[p->GetAnchor()];
                const glm::vec2 size = p->GetSize();
                const float x = (p->GetAnchor() & 12) == 4 ? 10.0f : W - 10.0f - size.x;
                p->SetPosition({x, cy - run.first / 2.0f + run.second});
                run.second += size.y + 10.0f;
            }
        }
    }

    void LayoutDocked(Widget& container, glm::vec2 size)
    {
        container.SetBounds(Rect(0.0f, 0.0f, size.x, size.y));
        if (auto* manager = dynamic_cast<PanelManager*>(&container))
            manager->FitTopLeftPanels(size.x);
        const Rect bounds = container.GetBounds();
        const float W = bounds.Width();
        const float H = bounds.Height();

        // Keyed by the whole anchor code, so the top row and the bottom row, for instance, add up
        // separately.
        std::map<int, Run> runs;
        std::vector<Panel*> rows, columns;
        const WidgetList children = container.GetChildren();
        for (const Shared<Widget>& child : children)
        {
            auto* p = dynamic_cast<Panel*>(child.Get());
            if (!p)
                continue;
            const int code = p->GetAnchor();
            const glm::vec2 s = p->GetSize();
            // Has to come before the row test, since code 1 also has no horizontal bits. The same
            // holds for codes 16 and 17 below.
            if (code == Panel::Centred)
            {
                p->SetPosition({(W - s.x) / 2.0f, (H - s.y) / 2.0f});
                continue;
            }
            if (code == Panel::Unplaced || code == Panel::Kept)
                continue;
            const int hz = code & 12;
            const int vt = code & 3;
            Run& run = runs[code];
            // Rows and columns are only measured in this pass: the first member's place depends on
            // the total of them all.
            if (hz == 0)
            {
                rows.push_back(p);
                run.first += s.x + 10.0f;
                continue;
            }
            if (vt == 1)
            {
                columns.push_back(p);
                run.first += s.y + 10.0f;
                continue;
            }
            // A corner: panels sharing the code stack sideways, 10 apart.
            const float baseX = hz == 4 ? 10.0f : W - 10.0f - s.x;
            const float baseY = vt == 2 ? 10.0f : H - 10.0f - s.y;
            // Here first is the space taken by earlier panels in the corner. At the right edge
            // with W = 1000, a panel 144 wide lands at 846 and a next one 100 wide at 890 - 154 =
            // 736, ending 10 before the first.
            const float x = hz == 4 ? baseX + run.first : baseX - run.first;
            p->SetPosition(glm::vec2(x, baseY) + p->GetDockOffset());
            run.first += s.x + 10.0f;
        }
        PlaceRows(rows, runs, W, H);
        PlaceColumns(columns, runs, W, H);
    }

    // Null when there is no panel manager or it is of another type.
    PanelManager* GetEditorPanelManager() { return dynamic_cast<PanelManager*>(GetPanelManager()); }

    void InstallPanelManager()
    {
        // The factory builds a manager when it is called, so panel kinds may still be set after
        // this line, up to that moment.
        RootWidget::SetPanelManagerFactory([] { return Shared<Widget>(New<PanelManager>()); });
    }
}
