// The root widget, in sections: PlayDrag, Root, Gestures, Drawing,
// Serialization.

#include "widgets/RootWidget.h"

#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "core/UserConfig.h"
#include "core/ValueVec2.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"
#include "widgets/InterpolationRobot.h"
#include "widgets/Project.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <array>
#include <cmath>

namespace Vantel
{
    namespace
    {
        // The pointer does not own the root; the destructor of RootWidget clears it. Returning a
        // reference lets the getter, the setter and the destructor share one variable.
        RootWidget*& CurrentRoot()
        {
            static RootWidget* root = nullptr;
            return root;
        }

        // Empty until the setter runs. Being local to the function, it is constructed on first
        // use, whatever order other static objects are initialised in.
        std::function<Shared<Widget>()>& PanelManagerFactory()
        {
            static std::function<Shared<Widget>()> factory;
            return factory;
        }

        float Length(glm::vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

        float Cube(float x) { return x * x * x; }
    }

    // The programs of the curtain and the selection rectangle, made on the
    // first draw and kept for the rest of the run.
    struct RootWidget::RootPrograms
    {
        ProgramInstance curtain{"PlayDrag", BlendMode::Enabled(4, 1), Resource<GLProgram>("pdRect")};
        ProgramInstance selection{"Selection", BlendMode::Alpha(), Resource<GLProgram>("rect")};

        static RootPrograms& Get()
        {
            static RootPrograms programs;
            return programs;
        }
    };

    // ---- PlayDrag ----

    RootWidget::PlayDrag::PlayDrag() : Widget(nullptr, 0.0f, 0.0f, 64.0f, 64.0f) {}

    // Storing the shown value in s_ lets the next animation start from where the curtain stands,
    // so a change of direction halfway does not jump.
    void RootWidget::PlayDrag::SetState(PlayDragState state, double now)
    {
        state_ = state;
        s_ = v_;
        t0_ = now;
    }

    // v_ is also the curtain's height, so the curtain follows the finger directly. x_ is kept only
    // for EndCornerDrag to judge the release position.
    void RootWidget::PlayDrag::SetDrag(float x, float v)
    {
        x_ = x;
        v_ = v;
    }

    void RootWidget::PlayDrag::Update(double now)
    {
        Widget::Update(now);
        // The factor 2 makes tau reach 1 after half a second, the length of both animations.
        float tau = static_cast<float>(2.0 * (now - t0_));
        switch (state_)
        {
        // Falls quickly, then slows down. From s_ = 1, a quarter second gives tau = 0.5 and v_ =
        // 0.125. Clamping tau to 1 makes the last step land exactly on 0.
        case PlayDragState::Leaving:
            if (tau > 1.0f)
            {
                state_ = PlayDragState::Play;
                tau = 1.0f;
            }
            v_ = Cube(1.0f - tau) * s_;
            break;
        case PlayDragState::Play: v_ = 0.0f; break;
        // The mirror image, closing the gap to 1. From s_ = 0, a quarter second gives v_ = 1 -
        // 0.125 = 0.875.
        case PlayDragState::Entering:
            if (tau > 1.0f)
            {
                state_ = PlayDragState::Edit;
                tau = 1.0f;
            }
            v_ = 1.0f - Cube(1.0f - tau) * (1.0f - s_);
            break;
        case PlayDragState::Edit: v_ = 1.0f; break;
        // SetDrag sets v_ during a drag; computing it here would pull the curtain away from the
        // finger.
        case PlayDragState::Dragging: break;
        }
    }

    void RootWidget::PlayDrag::Draw(RenderContext& context, const glm::mat4&)
    {
        auto* root = dynamic_cast<RootWidget*>(GetParent());
        // With a grid below 2 there is no curtain. The grid size comes from the parent, so the
        // parent must be a RootWidget.
        if (!root || root->GetGridSize() < 2)
            return;
        const glm::vec2 size = root->ScreenSize();
        const float v = v_;
        ProgramInstance& program = RootPrograms::Get().curtain;
        program.Bind(context);
        program.SetViewProj(context, glm::mat4(1.0f));
        // The opacity grows with the curtain, from 0.24 at v = 0 to 0.6 at v = 1.
        program.SetVec4(context, "color", glm::vec4(0.16f, 0.16f, 0.16f, (0.6f * v + 0.4f) * 0.6f));
        // With the identity matrix above, these are clip coordinates from -1 to 1. At v = 0.5 the
        // moving edge is at 0, the middle of the screen; at v = 0 the rectangle has no height.
        program.SetRect(context, FloatRect{-1.0f, -1.0f, 1.0f, -1.0f + 2.0f * v});
        program.SetFloat(context, "resHeight", size.y);
        program.SetFloat(context, "rectHeight", v);
        program.SetFloat(context, "gridSize", static_cast<float>(root->GetGridSize()));
        // Two triangles sharing the diagonal from (0, 0) to (1, 1).
        const std::array<glm::vec2, 6> square{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
        std::array<glm::vec2, 6> pixels{};
        // The same corners in screen units: for a screen of 1000 by 800 and v = 0.5, the corner
        // (1, 1) becomes (1000, 400).
        for (size_t i = 0; i < square.size(); ++i)
            pixels[i] = square[i] * glm::vec2(size.x, v * size.y);
        context.DrawQuadStreams(program.GetAttributeBuffer("Position"), square, program.GetAttributeBuffer("PixelPos"),
                                pixels);
    }

    // ---- Root ----

    RootWidget::RootWidget()
    {
        playDrag_ = New<PlayDrag>();
        playDrag_->SetParent(this);
        AddChild(playDrag_);
    }

    RootWidget::~RootWidget()
    {
        // Clears the pointer only if it still names this root. When a project is replaced the new
        // root may already be current as the old one is destroyed, and it must stay so.
        if (CurrentRoot() == this)
            CurrentRoot() = nullptr;
    }

    RootWidget* RootWidget::GetCurrent() { return CurrentRoot(); }
    void RootWidget::SetCurrent(RootWidget* root) { CurrentRoot() = root; }

    void RootWidget::SetPanelManagerFactory(std::function<Shared<Widget>()> factory)
    {
        PanelManagerFactory() = std::move(factory);
    }

    bool RootWidget::IsPresentation() const { return UserConfig::Instance()->show; }

    // At least 1 each way, because the gesture code divides touch positions by it.
    glm::vec2 RootWidget::ScreenSize() const
    {
        glm::vec2 s = GetSize();
        return {s.x < 1.0f ? 1.0f : s.x, s.y < 1.0f ? 1.0f : s.y};
    }

    void RootWidget::SetPanelsVisible(bool visible)
    {
        if (panelManager_)
            panelManager_->SetVisible(visible);
    }

    // Touches held by the children are cancelled before the mode changes, so a press begun in play
    // mode does not carry on as an edit. The loop runs over a copy, so cancelling may change the
    // child list.
    void RootWidget::EnterEditMode()
    {
        if (IsPresentation() || editMode_)
            return;
        WidgetList snapshot = GetChildren();
        for (auto& child : snapshot)
            child->CancelTouches();
        editMode_ = true;
        SetPanelsVisible(true);
        playDrag_->SetState(PlayDragState::Entering, FrameClock::Now());
    }

    // Has no guard, unlike EnterEditMode: leaving also works in presentation mode. From play mode
    // the curtain simply animates from 0 to 0.
    void RootWidget::LeaveEditMode()
    {
        SetPanelsVisible(false);
        editMode_ = false;
        playDrag_->SetState(PlayDragState::Leaving, FrameClock::Now());
    }

    void RootWidget::ToggleEditMode()
    {
        if (editMode_)
            LeaveEditMode();
        else
            EnterEditMode();
    }

    void RootWidget::CreateWorkSpaceManager()
    {
        AddNewWorkSpaceManager();
        CreatePanelManager();
    }

    void RootWidget::AddNewWorkSpaceManager()
    {
        Shared<WorkSpaceManager> manager = New<WorkSpaceManager>(this);
        manager->SetParent(this);
        AddChild(manager);
    }

    // Without a factory, or when the factory returns null, panelManager_ stays empty, which is why
    // its users check it. The project learns of the panels only if this root is the one of the
    // current project.
    void RootWidget::CreatePanelManager()
    {
        auto& factory = PanelManagerFactory();
        if (!factory)
            return;
        panelManager_ = factory();
        if (!panelManager_)
            return;
        if (Project* project = Project::GetCurrent(); project && project->GetRoot() == this)
            project->SetPanelManager(panelManager_);
        panelManager_->SetParent(this);
        AddChild(panelManager_);
        panelManager_->SetVisible(false);
    }

    // Searches the children at each call instead of keeping a pointer, so a manager that was
    // removed is not returned.
    WorkSpaceManager* RootWidget::GetWorkSpaceManager() const
    {
        for (auto& child : GetChildren())
            if (auto* manager = dynamic_cast<WorkSpaceManager*>(child.Get()))
                return manager;
        return nullptr;
    }

    // One workspace manager: a second one in a file is not read.
    bool RootWidget::AcceptsChildType(int typeId) const
    {
        return typeId == TypeId::WorkSpaceManager && !GetWorkSpaceManager();
    }

    // A point inside the bounds with no child under it misses the root.
    bool RootWidget::HitTest(glm::vec2 point) { return Widget::HitTest(point) && FindChildAt(point) != nullptr; }

    // ---- Gestures ----

    void RootWidget::OnTouchDown(const WindowEvent& e, glm::vec2 p, double time, Xli::Value& state)
    {
        Widget::OnTouchDown(e, p, time, state);
        glm::vec2 size = ScreenSize();
        if (!IsPresentation())
        {
            const bool nearRight = std::fabs(p.x - size.x) <= CornerZone;
            const bool nearBottom = std::fabs(p.y - size.y) <= CornerZone;
            const bool nearTop = std::fabs(p.y) <= CornerZone;
            bool start = false;
            // The drag starts where the curtain's edge rests: bottom right in edit mode, top right
            // in play mode, either one during an animation. On a 1920 by 1080 screen the bottom
            // right zone begins at x = 1780, y = 940.
            switch (playDrag_->GetState())
            {
            case PlayDragState::Edit: start = nearRight && nearBottom; break;
            case PlayDragState::Play: start = nearRight && nearTop; break;
            default: start = nearRight && (nearBottom || nearTop); break;
            }
            if (start)
            {
                playDrag_->SetState(PlayDragState::Dragging, time);
                playDrag_->SetDrag(p.x / size.x, p.y / size.y);
            }
        }
        // A second finger arms the swipe; OnDrag then tests the movement.
        if (GetTouches().size() >= 2 && UserConfig::Instance()->swipe_to_change)
            swipeArmed_ = true;
    }

    void RootWidget::OnDrag(const WindowEvent&, glm::vec2 p, double time, Xli::Value& state)
    {
        glm::vec2 size = ScreenSize();
        if (!IsPresentation() && playDrag_->GetState() == PlayDragState::Dragging)
        {
            // A corner drag takes the whole movement, so it cannot also swipe or draw a rectangle.
            playDrag_->SetDrag(p.x / size.x, p.y / size.y);
            return;
        }
        glm::vec2 start = ValueVec2(state["position"]);
        glm::vec2 d = p - start;
        float distance = Length(d);
        if (swipeArmed_ && !editMode_)
        {
            double elapsed = time - state["time"].ToDouble();
            // Both length and speed must be exceeded: 250 units in half a second is 500 units per
            // second and passes. The test of elapsed comes before the division, so a zero time
            // cannot divide.
            if (distance > SwipeDistance && elapsed > 0.0 && distance / elapsed > SwipeSpeed)
            {
                // Cosine of the angle to the horizontal, where 0.9 allows about 25 degrees of
                // slant. A movement of (240, -70) has length 250 and c = 0.96, which selects the
                // previous workspace.
                float c = d.x / distance;
                WorkSpaceManager* manager = GetWorkSpaceManager();
                if (c > SwipeCosine)
                {
                    // Disarmed at once, because further drag events of the same movement would
                    // otherwise change the workspace again.
                    swipeArmed_ = false;
                    if (manager)
                        manager->SelectPrevious(ChangeSource::User);
                }
                else if (c < -SwipeCosine)
                {
                    swipeArmed_ = false;
                    if (manager)
                        manager->SelectNext(ChangeSource::User);
                }
            }
            // While the swipe is armed in play mode, no drag reaches the rectangle code, even one
            // too slow to swipe.
            return;
        }
        // Past the threshold the rectangle opens from the start of the touch, not from the point
        // where the threshold was crossed. Setting alpha to 1 makes it show at full strength again
        // after an earlier fade.
        if (!rectActive_ && distance > RectangleThreshold)
        {
            rectActive_ = true;
            rectFade_->alpha = 1.0f;
            rectStart_ = start;
        }
        rectEnd_ = p;
    }

    // Judges the release by the last position given to SetDrag, turned back from fractions into
    // units. At a width of 1920, x_ = 0.95 is 1824 and lies within the corner zone.
    void RootWidget::EndCornerDrag(double now)
    {
        glm::vec2 size = ScreenSize();
        const float x = playDrag_->GetX() * size.x;
        const float y = playDrag_->GetV() * size.y;
        const bool nearRight = std::fabs(x - size.x) <= CornerZone;
        if (nearRight && std::fabs(y - size.y) <= CornerZone)
        {
            // Set here as well, because EnterEditMode returns early when edit mode is already on
            // and the curtain would then stay in Dragging.
            playDrag_->SetState(PlayDragState::Entering, now);
            EnterEditMode();
        }
        else if (nearRight && std::fabs(y) <= CornerZone)
        {
            playDrag_->SetState(PlayDragState::Leaving, now);
            SetPanelsVisible(false);
            editMode_ = false;
        }
        else
        {
            // Released away from both corners, the mode stays and the curtain glides back to the
            // end that belongs to it.
            playDrag_->SetState(editMode_ ? PlayDragState::Entering : PlayDragState::Leaving, now);
        }
    }

    void RootWidget::OnTouchUp(const WindowEvent& e, glm::vec2 p, double time, Xli::Value& state)
    {
        Widget::OnTouchUp(e, p, time, state);
        if (!IsPresentation() && playDrag_->GetState() == PlayDragState::Dragging)
        {
            EndCornerDrag(FrameClock::Now());
            return;
        }
        // Selects before the flag is reset below. Outside edit mode a rectangle can be tracked
        // too, but it selects nothing and is not drawn.
        if (rectActive_ && editMode_)
            if (WorkSpaceManager* manager = GetWorkSpaceManager())
                if (WorkSpace* workspace = manager->GetActiveWorkSpace())
                    workspace->SelectInRect(e, rectStart_, rectEnd_);
        if (rectActive_)
        {
            // Ends the gesture but keeps the corners, so DrawSelectionRect can go on drawing the
            // same rectangle while its alpha fades.
            rectActive_ = false;
            auto robot = New<FloatRobot>(Shared<SerializableObject>(rectFade_), &rectFade_->alpha, &FloatRobot::Linear,
                                         rectFade_->alpha, 0.0f, 0.05);
            robot->Start();
        }
    }

    void RootWidget::OnTap(const WindowEvent& e, glm::vec2, double, Xli::Value&)
    {
        if (!editMode_)
            return;
        WorkSpaceManager* manager = GetWorkSpaceManager();
        WorkSpace* workspace = manager ? manager->GetActiveWorkSpace() : nullptr;
        // The first tap only clears the selection and leaves the panels as they are; the next one
        // toggles them. With the command key held, the selection is kept and the panels toggle at
        // once.
        if (workspace && !workspace->GetSelection().empty() && !e.command)
        {
            workspace->ClearSelection();
            return;
        }
        if (!panelManager_)
            return;
        if (panelManager_->IsVisible())
            panelManager_->SetVisible(false);
        else
        {
            panelManager_->SetVisible(true);
            // Focus is dropped only when the panels appear; hiding them leaves it where it is.
            Unfocus();
        }
    }

    // ---- Drawing ----

    void RootWidget::DrawPlayDrag(RenderContext& context, const glm::mat4& viewProj)
    {
        if (GetGridSize() >= 2)
            playDrag_->Draw(context, viewProj);
    }

    void RootWidget::DrawSelectionRect(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!editMode_)
            return;
        ProgramInstance& program = RootPrograms::Get().selection;
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        // A very faint white, 0.05 at full strength. With no drag or fade going on alpha is 0, so
        // the quad is drawn but not visible.
        program.SetVec4(context, "color", glm::vec4(1.0f, 1.0f, 1.0f, rectFade_->alpha * 0.05f));
        // Width and height are negative when the rectangle was dragged up or left.
        program.SetRect(context, FloatRect{rectStart_.x, rectStart_.y, rectEnd_.x, rectEnd_.y});
        context.DrawUnitQuad();
    }

    // ---- Serialization ----

    Xli::Value RootWidget::Serialize() const
    {
        Xli::Value node = Widget::Serialize();
        node.Set("gridSize", Xli::Value(int32_t(GetGridSize())));
        return node;
    }

    void RootWidget::Deserialize(const Xli::Value& node)
    {
        Xli::Value grid;
        // A node without gridSize keeps the present value. The size is set before the base class
        // reads the rest of the node, so it is already in place by then.
        if (node.IsObject() && node.TryGetValue("gridSize", grid))
            SetGridSize(grid.ToInt());
        Widget::Deserialize(node);
    }

    // The names and types here must agree with what the two drawing methods set: SetRect stands
    // for x, y, w and h, and the curtain adds three values of its own and a second vertex stream.
    // A uniform added there needs an entry here.
    const std::vector<ShaderUse>& RootWidgetShaderUses()
    {
        using T = gpu::DataType;
        const std::vector<ShaderUse::Uniform> rect{{"viewProj", T::Float4x4}, {"color", T::Float4}, {"x", T::Float},
                                                   {"y", T::Float},           {"w", T::Float},      {"h", T::Float}};
        std::vector<ShaderUse::Uniform> curtain = rect;
        curtain.insert(curtain.end(), {{"resHeight", T::Float}, {"rectHeight", T::Float}, {"gridSize", T::Float}});
        static const std::vector<ShaderUse> uses = {
            {"PlayDrag", "pdRect.vert", "pdRect.frag", curtain, {}, {{"Position", T::Float2}, {"PixelPos", T::Float2}}},
            {"Selection", "rect.vert", "rect.frag", rect, {}, {{"Position", T::Float2}}},
        };
        return uses;
    }
}
