#pragma once

// The base of every editor panel: a widget that darkens the frame behind it
// inside its rectangle, fades its children in and out as they are added and
// removed, can animate its own size, and carries the anchor code by which the
// panel manager's dock layout places it.
//
// Anchor codes: 1 centred both ways; 16 and 17 not laid out (16 is the
// pop-up default); otherwise code & 12 is the horizontal place (4 left edge,
// 8 right edge, 0 member of a centred row) and code & 3 the vertical place
// (2 top edge, 1 member of a centred column, 0 bottom edge).

#include "render/ShaderContract.h"
#include "widgets/InterpolationRobot.h"
#include "widgets/Widget.h"

#include <vector>

namespace Vantel
{
    class Panel : public Widget
    {
    public:
        static constexpr int Centred = 1;
        static constexpr int Unplaced = 16;
        static constexpr int Kept = 17;
        static constexpr double DefaultFadeTime = 0.1;
        static constexpr double ResizeTime = 0.1;

        // Bounds (0, 0, 64, 64) under the parent (none allowed).
        explicit Panel(Widget* parent = nullptr, int anchor = Centred);

        virtual int GetAnchor() const { return anchor_; }
        virtual void SetAnchor(int anchor) { anchor_ = anchor; }
        virtual bool IsDocked() const { return true; }
        // The alpha of the background box.
        virtual float GetBackgroundAlpha() const { return 0.5f; }
        // Moves the right and bottom edges to x0 + w and y0 + h over 0.1 s,
        // writing the rectangle directly (no bounds Event). A new call stops
        // the one still running.
        virtual void AnimateResize(const glm::vec2& size);

        double GetFadeTime() const { return fadeTime_; }
        void SetFadeTime(double seconds) { fadeTime_ = seconds; }

        // The background box, then the children.
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // The child starts transparent and fades in over the fade time.
        void AddChild(const Shared<Widget>& child) override;
        // The child is disabled at once, fades out over the fade time, and is
        // then queued for removal.
        void RemoveChild(const Shared<Widget>& child) override;

        // The widget node plus "align"; a panel's children are never written.
        Xli::Value Serialize() const override;
        void Deserialize(const Xli::Value& node) override;

    protected:
        // The background box alone.
        void DrawBackground(RenderContext& context, const glm::mat4& viewProj);

    private:
        int anchor_;
        double fadeTime_ = DefaultFadeTime;
        Shared<FloatRobot> resizeX_, resizeY_;
    };

    // What the panels' drawing sets on its programs.
    const std::vector<ShaderUse>& PanelShaderUses();
}
