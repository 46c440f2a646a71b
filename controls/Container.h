#pragma once

// The placeable panel: a rectangle (or rounded shape) with a border, a
// background, a glow and optional centre lines, drawn brighter while its value
// is on. The same drawing serves buttons, piano keys and button cells.

#include "render/ShaderContract.h"
#include "widgets/EditableWidget.h"

#include <vector>

namespace Vantel::Editable
{
    // Chooses the settings rows; a plain container is passive (hit only in edit mode).
    enum class ContainerKind : int
    {
        Plain = 0,
        Button = 1,
        Piano = 2,
    };

    class Container : public EditableWidget
    {
    public:
        // The values a draw hands to the container's program.
        struct DrawUniforms
        {
            float brightness = 0.0f;
            float borderBrightness = 1.0f;
            float backgroundBrightness = 1.0f;
            float glowStrength = 1.0f;
            glm::vec2 horzVertBright{0.0f};
            bool rounded = false;
            bool blending = true;
        };

        explicit Container(ContainerKind kind = ContainerKind::Plain);

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "NULL"; }
        Shared<Settings> ExposeSettings() override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;

        // Piano keys draw without blending.
        virtual bool UsesBlending() const { return true; }

        ContainerKind GetKind() const { return kind_; }

        // What Draw hands to the program at frame time `now`.
        DrawUniforms ComputeDrawUniforms(double now) const;
        // The value reads as on: above 0.5 for a Double, else as a bool.
        bool IsOn() const;

        double GetLastChangeTime() const { return lastChangeTime_; }

    protected:
        void MarkChanged(double now) { lastChangeTime_ = now; }

    private:
        ContainerKind kind_;
        double lastChangeTime_;
    };

    // What the container's draw sets on each of its four programs.
    const std::vector<ShaderUse>& ContainerShaderUses();
}
