/*
 * Implements what the editor panels share: a background box drawn under the children, fades around
 * adding and removing a child, an animated resize and the saved anchor. Removal runs in two
 * stages, since the child stays in the tree until its fade completes and only then goes to
 * Widget::RemoveChild. Drawing follows the panel's effective opacity, so the box fades together
 * with the panel.
 */
#include "editor/Panel.h"

#include "editor/PanelBackground.h"
#include "render/GLProgram.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"

namespace Vantel
{
    namespace
    {
        constexpr int ChildRemovalTag = 1;

        // Shared by every panel for the rest of the run; made on the first
        // draw, so panels can be built without a GPU.
        ProgramInstance& PanelProgram()
        {
            static ProgramInstance program("Panel", BlendMode::Enabled(1, 5), Resource<GLProgram>("Panel"));
            return program;
        }
    }

    Panel::Panel(Widget* parent, int anchor) : Widget(parent, 0.0f, 0.0f, 64.0f, 64.0f), anchor_(anchor) {}

    // Both edges start from where they are now, so a resize that interrupts another continues
    // without a jump. With x0 at 100 and a width of 74 the right edge runs to 174.
    void Panel::AnimateResize(const glm::vec2& size)
    {
        // Two robots writing the same edge would fight, so the earlier pair is stopped first.
        for (Shared<FloatRobot>* robot : {&resizeX_, &resizeY_})
            if (*robot)
                (*robot)->Cancel();
        Rect* bounds = GetBoundsTarget();
        Shared<SerializableObject> self(this);
        resizeX_ = New<FloatRobot>(self, &bounds->x1, &FloatRobot::Linear, bounds->x1, bounds->x0 + size.x, ResizeTime);
        resizeY_ = New<FloatRobot>(self, &bounds->y1, &FloatRobot::Linear, bounds->y1, bounds->y0 + size.y, ResizeTime);
        resizeX_->Start();
        resizeY_->Start();
    }

    void Panel::DrawBackground(RenderContext& context, const glm::mat4& viewProj)
    {
        // The two factors multiply: background alpha 0.5 at opacity 0.4 gives 0.2.
        const float alpha = GetBackgroundAlpha() * GetEffectiveOpacity();
        const Rect r = GetScreenRect();
        ProgramInstance& program = PanelProgram();
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        program.SetTexture(context, "bg", 0, GetPanelBackgroundTexture());
        program.SetVec4(context, "color", glm::vec4(0.002f, 0.002f, 0.002f, alpha));
        program.SetRect(context, FloatRect{r.x0, r.y0, r.x1, r.y1});
        context.DrawUnitQuad();
    }

    void Panel::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        DrawBackground(context, viewProj);
        Widget::Draw(context, viewProj);
    }

    void Panel::AddChild(const Shared<Widget>& child)
    {
        if (!child)
            return;
        // Made transparent before it joins the tree, so it cannot be drawn at full opacity ahead
        // of the fade.
        child->SetOpacity(0.0f);
        Widget::AddChild(child);
        FadeIn(*child, fadeTime_);
    }

    void Panel::RemoveChild(const Shared<Widget>& child)
    {
        if (!child || IsPendingRemoval(child.Get()))
            return;
        // Disabled before the fade starts, so that a child on its way out no longer counts as
        // enabled.
        child->SetEnabled(false);
        Shared<FloatRobot> fade = FadeOut(*child, fadeTime_);
        // The fade keeps the child alive; the listener keeps this panel alive
        // until the fade ends.
        Shared<Panel> self(this);
        // The qualified call in the listener matters: the virtual RemoveChild would start another
        // fade instead of removing the child.
        fade->Completed.Subscribe(FuncL<SerializableObject*>(
            this, ChildRemovalTag, [self, child](EventSender, SerializableObject*) { self->Widget::RemoveChild(child); }));
    }

    Xli::Value Panel::Serialize() const
    {
        Xli::Value node = Widget::Serialize();
        node.Set("align", Xli::Value(int32_t(anchor_)));
        // Replaces whatever the base class wrote under this key with an empty array.
        node.Set("children", Xli::Value::MakeArray());
        return node;
    }

    void Panel::Deserialize(const Xli::Value& node)
    {
        Widget::Deserialize(node);
        Xli::Value align;
        // A missing or non-integer value leaves the present anchor in place.
        if (node.TryGetValue("align", align) && align.IsInteger())
            anchor_ = align.ToInt();
    }

    // The names here must match those DrawBackground sets: "color", "bg", the view matrix and the
    // rectangle.
    const std::vector<ShaderUse>& PanelShaderUses()
    {
        using T = gpu::DataType;
        static const std::vector<ShaderUse> uses = {
            {"Panel",
             "Panel.vert",
             "Panel.frag",
             {{"viewProj", T::Float4x4}, {"x", T::Float}, {"y", T::Float}, {"w", T::Float}, {"h", T::Float}, {"color", T::Float4}},
             {{"bg", gpu::TextureType::Type2D}},
             {{"Position", T::Float2}}},
        };
        return uses;
    }
}
