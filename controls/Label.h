#pragma once

// A passive text, optionally in a box: its text is its value, typed in the
// property panel or received on its OSC address and shown as received.

#include "widgets/EditableWidget.h"

namespace Vantel::Editable
{
    class Label : public EditableWidget
    {
    public:
        Label();

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "LABEL"; }
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // The text channel stores what arrives, unmapped by the OSC range.
        bool KeepsRawOscValue(PropertyId id) const override;
        Shared<Settings> ExposeSettings() override;

        // The text the label shows for its current value.
        Xli::String GetDisplayText() const;
    };
}
