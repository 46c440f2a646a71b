/*
 * Binds a widget to a shared video source chosen by two text properties and draws its latest
 * picture, or a status text while there is none. SetProperty turns the properties into a full name
 * and a bandwidth number, and BindSource compares these with the held source to decide whether to
 * swap it. Draw binds too when no source is held, then fetches a frame, which also tells the
 * source's receive thread that it is being watched. Names typed in the settings panel re-bind a
 * held source on commit.
 */
#include "controls/NDI.h"

#include "controls/ControlDrawing.h"
#include "controls/PropertyRead.h"
#include "core/TypeIds.h"
#include "kit/Exception.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"
#include "render/TextRenderer.h"

#ifndef VANTEL_VIDEO_VENDOR_ADDRESS
// A definition given by the build takes precedence. The text becomes the last label of the
// settings panel.
#define VANTEL_VIDEO_VENDOR_ADDRESS ""
#endif

namespace Vantel::Editable
{
    namespace
    {
        // Shared by every video view, made by the first one drawn.
        ProgramInstance& VideoProgram()
        {
            static ProgramInstance program{"NDI", BlendMode::Alpha(), Resource<GLProgram>("image")};
            return program;
        }

        constexpr int TextCentred = 0x12;
    }

    NDI::NDI()
    {
        // A video view takes no touches in play mode: they reach what lies below.
        SetPassive(true);
        // These calls run the override below. Both names are still empty, so no source is acquired
        // while the widget is being built.
        const ChangeSource local = ChangeSource::Local;
        SetProperty(Property::Name, Xli::Value("NDI"), local);
        SetProperty(Property::SourceComputer, Xli::Value(""), local);
        SetProperty(Property::SourceName, Xli::Value(""), local);
        SetProperty(Property::Border, Xli::Value(true), local);
        SetProperty(Property::Bandwidth, Xli::Value(int32_t(1)), local);
    }

    // The source has to go back through ReleaseNDISource: dropping the member alone would leave
    // the map of sources pointing at a deleted object.
    NDI::~NDI() { ReleaseSource(); }

    int NDI::GetTypeId() const { return TypeId::NDI; }

    void NDI::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        // The value is stored first, because UpdateSourceName reads both names back from the
        // properties.
        OscWidget::SetProperty(id, value, source);
        if (id == Property::SourceComputer || id == Property::SourceName)
        {
            UpdateSourceName();
            // Typing re-binds when the field commits; loading, undo and redo
            // re-bind at once, so the widget follows the names it shows.
            if (source != ChangeSource::User)
                BindSource();
        }
        else if (id == Property::Bandwidth)
        {
            // Zero asks for the low bandwidth; anything else, a value that
            // is no number too, for the full one.
            bandwidth_ = value.AsInt().value_or(1) != 0 ? 100 : 0;
            // Different values can give the same number: going from 1 to 2 stays at 100, and
            // BindSource then keeps the running source.
            BindSource();
        }
    }

    void NDI::UpdateSourceName()
    {
        const Xli::String computer = GetProperty(Property::SourceComputer).ToString();
        const Xli::String name = GetProperty(Property::SourceName).ToString();
        fullName_ = computer.empty() || name.empty() ? std::string() : computer + " (" + name + ")";
    }

    void NDI::BindSource()
    {
        // Without this test, setting an unchanged name would drop the connection and interrupt the
        // picture whenever this widget is the source's only user.
        if (source_ && source_->GetName() == fullName_ && source_->GetBandwidth() == bandwidth_)
            return;
        // If this was the last user, the source's destructor joins its receive thread here, so the
        // call can wait for a capture in progress.
        ReleaseSource();
        if (fullName_.empty())
            return;
        source_ = AcquireNDISource(fullName_, bandwidth_);
    }

    void NDI::ReleaseSource() { ReleaseNDISource(source_); }

    void NDI::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        try
        {
            const Rect r = GetScreenRect();
            // A widget with an incomplete name comes through here on every draw; BindSource then
            // returns without acquiring anything.
            if (!source_)
                BindSource();
            NDISource::Fetched fetched;
            if (source_)
                fetched = source_->FetchFrame(context);
            // Both are needed: a source can be connected before its first frame is uploaded, and
            // can lose its connection while an older texture still exists.
            if (fetched.connected && fetched.texture)
            {
                DrawPicture(context, viewProj, *fetched.texture, r);
                // Set after the drawing, so an exception in DrawPicture leaves the previous value
                // in place.
                shown_ = Shown::Picture;
            }
            else
            {
                shown_ = source_ ? Shown::Connecting : Shown::NotConnected;
                const IntRect box = FloatRect{r.x0, r.y0, r.x1, r.y1}.Truncated();
                TextRenderer::Instance().DrawTextSized(viewProj, box, RgbaColor(),
                                                       source_ ? ConnectingText : NotConnectedText, TextCentred, -1.0f,
                                                       glm::vec2(4.0f, 0.0f));
            }
            // The base class draws last, over the picture or the text.
            EditableWidget::Draw(context, viewProj);
        }
        catch (const Xli::Exception&)
        {
            // The widget is left undrawn for this frame.
        }
    }

    void NDI::DrawPicture(RenderContext& context, const glm::mat4& viewProj, GLTexture& texture, const Rect& r)
    {
        ProgramInstance& program = VideoProgram();
        // The uniform and texture names written out below are also listed in ShaderUses; the two
        // have to change together.
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        program.SetFloat(context, "brightness", 0.0f);
        program.SetFloat(context, "borderBrightness", ReadBool(*this, Property::Border) ? 1.0f : 0.0f);
        program.SetVec4(context, "baseColor", GetControlBaseColor(*this));
        program.SetRect(context, FloatRect{r.x0, r.y0, r.x1, r.y1});
        program.SetTexture(context, "tex", 0, &texture);
        context.DrawUnitQuad();
    }

    const std::vector<ShaderUse>& NDI::ShaderUses()
    {
        using T = gpu::DataType;
        static const std::vector<ShaderUse> uses = {
            {"NDI",
             "image.vert",
             "image.frag",
             RectProgramUniforms({{"baseColor", T::Float4}, {"brightness", T::Float}, {"borderBrightness", T::Float}}),
             {{"tex", gpu::TextureType::Type2D}},
             {{"Position", T::Float2}}},
        };
        return uses;
    }

    Shared<Settings> NDI::ExposeSettings()
    {
        Shared<Settings> settings = EditableWidget::ExposeSettings();
        Settings& s = *settings;
        // The field's commit re-binds. The handler holds the widget, which a
        // field can outlive.
        Shared<NDI> self(this);
        // SetProperty does not bind on typed changes, so the commit does it. The inner handler
        // copies the reference because it is called long after this function has returned.
        auto rebindOnCommit = [self](Shared<Widget>& control) {
            if (auto* field = dynamic_cast<CommitControl*>(control.Get()))
                field->AddCommitHandler([self] { self->BindSource(); });
        };
        Settings::AddTextField(*Settings::AddLabel(s, "SOURCE COMPUTER"), Property::SourceComputer, rebindOnCommit);
        Settings::AddTextField(*Settings::AddLabel(s, "SOURCE NAME"), Property::SourceName, rebindOnCommit);
        // The property's value serves as the option index, so the order of the options matters: 0
        // is LOW and becomes bandwidth 0, 1 is HIGH and becomes 100.
        const int selected = ReadInt(*this, Property::Bandwidth, 1);
        Settings::AddRadioList(*Settings::AddLabel(s, "BANDWIDTH"), Property::Bandwidth,
                               [selected](Shared<Widget>& control) {
                                   if (auto* list = dynamic_cast<OptionsControl*>(control.Get()))
                                   {
                                       list->SetHorizontal(true);
                                       list->SetOptions({"LOW", "HIGH"}, selected);
                                   }
                               });
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::Border), "SHOW BORDER");
        Settings::AddLabel(s, VANTEL_VIDEO_VENDOR_ADDRESS);
        return settings;
    }
}
