/*
 * Shows the Value property as text over an optional box and connects it to an OSC address. The
 * constructor stores the defaults, then binds the text in both directions and the font colour for
 * receiving only. Draw passes a stored text straight on and sends other kinds of value through
 * GetDisplayText, which leaves the formatting to LabelText.
 */
#include "controls/Label.h"

#include "controls/ControlDrawing.h"
#include "controls/LabelText.h"
#include "controls/PropertyRead.h"
#include "core/TypeIds.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"

namespace Vantel::Editable
{
    namespace
    {
        ProgramInstance& LabelProgram()
        {
            // One program serves all labels, built when the first label with a border is drawn.
            static ProgramInstance program{"Editable::Label", BlendMode::Alpha(), Resource<GLProgram>("button")};
            return program;
        }
    }

    Label::Label()
    {
        SetPassive(true);
        const ChangeSource local = ChangeSource::Local;
        SetProperty(Property::Value, Xli::Value("TEXT"), local);
        SetProperty(Property::OscAddress, Xli::Value(""), local);
        SetProperty(Property::Name, Xli::Value("NEW_LABEL"), local);
        SetProperty(Property::Color, Xli::Value(int32_t(0)), local);
        SetProperty(Property::Border, Xli::Value(true), local);
        SetDefaultFontProperties();
        // Both bindings hang on the one OscAddress property: the text with an empty suffix, the
        // colour under its own, so the two do not share a channel.
        BindOscSuffix(Property::Value, Property::OscAddress, "", OscBindMode::Both);
        BindOscSuffix(Property::FontColor, Property::OscAddress, "/Vantel/FontColor", OscBindMode::Receive);
    }

    int Label::GetTypeId() const { return TypeId::Label; }

    // The range runs from Property::Value to the same id with its low four bits set, at most
    // sixteen ids. If Value were 0x20, it would cover 0x20 to 0x2f.
    bool Label::KeepsRawOscValue(PropertyId id) const { return id >= Property::Value && id <= (Property::Value | 0xf); }

    Xli::String Label::GetDisplayText() const
    {
        Xli::Value value;
        // A label without a stored value shows an empty text.
        if (!TryGetValue(Property::Value, value))
            return {};
        return LabelText(value);
    }

    void Label::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        Rect r = GetScreenRect();
        if (ReadBool(*this, Property::Border))
        {
            ProgramInstance& program = LabelProgram();
            program.Bind(context);
            program.SetViewProj(context, viewProj);
            program.SetFloat(context, "brightness", 0.0f);
            program.SetVec4(context, "baseColor", GetControlBaseColor(*this));
            program.SetFloat(context, "glowStrength", 1.0f);
            program.SetFloat(context, "backgroundBrightness", 1.0f);
            program.SetFloat(context, "borderBrightness", 1.0f);
            program.SetVec2(context, "horzVertBright", glm::vec2(0.0f));
            program.SetRect(context, FloatRect{r.x0, r.y0, r.x1, r.y1});
            context.DrawUnitQuad();
        }
        // A text value is drawn where it is stored: a long text is not copied every frame.
        Xli::Value value;
        if (TryGetValue(Property::Value, value) && value.IsString())
            DrawText(context, viewProj, value.GetString(), r);
        else
            DrawText(context, viewProj, GetDisplayText(), r);
        // Outside the border test, so the base drawing happens with or without the box, after the
        // text.
        EditableWidget::Draw(context, viewProj);
    }

    Shared<Settings> Label::ExposeSettings()
    {
        Shared<Settings> settings = EditableWidget::ExposeSettings();
        Settings& s = *settings;
        ExposeFontSwatch(s);
        Settings::AddOscAddressField(*Settings::AddLabel(s, "OSC ADDRESS"), Property::OscAddress);
        ExposeOscSockets(s);
        Settings::AddTextField(*Settings::AddLabel(s, "TEXT"), Property::Value);
        ExposeFontSettings(s);
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::Border), "SHOW BORDER");
        return settings;
    }
}
