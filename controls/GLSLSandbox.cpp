/*
 * Keeps the held shader in step with the SHADER property and draws a fixed notice. SetProperty
 * stores the keyed text through the pad, then looks the same key up in the registry and swaps the
 * held shader for what it finds, or for none. The destructor releases the last one.
 */
#include "controls/GLSLSandbox.h"

#include "controls/Image.h"
#include "core/TypeIds.h"
#include "platform/os/Platform.h"
#include "render/TextRenderer.h"

namespace Vantel::Editable
{
    GLSLSandbox::GLSLSandbox()
    {
        const ChangeSource local = ChangeSource::Local;
        // Runs this class's SetProperty, so the default path is keyed like any other.
        SetProperty(Property::Shader, Xli::Value(GetDataFolder() + "/lines.glsl"), local);
        SetProperty(Property::Name, Xli::Value("NEW_GLSL"), local);
    }

    GLSLSandbox::~GLSLSandbox() { ReleaseSharedShader(shader_); }

    int GLSLSandbox::GetTypeId() const { return TypeId::GLSLSandbox; }

    void GLSLSandbox::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        if (id != Property::Shader)
        {
            Pad::SetProperty(id, value, source);
            return;
        }
        const Xli::Value key = WithAssetKey(value);
        Pad::SetProperty(id, key, source);
        // A value that is not text, or a key that is not registered, gives null, and the held
        // shader is then dropped.
        SharedShader* registered = key.IsString() ? SharedShaders().Find(key.GetString()) : nullptr;
        if (registered == shader_.Get())
            return;
        // The new shader is held before the old one is let go.
        Shared<SharedShader> next(registered);
        ReleaseSharedShader(shader_);
        shader_ = next;
    }

    void GLSLSandbox::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        const Rect r = GetScreenRect();
        const IntRect box = FloatRect{r.x0, r.y0, r.x1, r.y1}.Truncated();
        // Centred both ways, fitted to the width less twice the margin.
        TextRenderer::Instance().DrawTextSized(viewProj, box, RgbaColor(1.0f, 1.0f, 1.0f, 1.0f), NotSupportedText, 0x12,
                                               -1.0f, glm::vec2(4.0f, 0.0f));
        // Calls past Pad, so the pad's own drawing is left out.
        EditableWidget::Draw(context, viewProj);
    }

    void GLSLSandbox::SetUpFileDialog(FileDialogOptions& options)
    {
        options.Title = "Open Shader";
        options.Filters.clear();
        options.AddFilter(".glsl", "GLSL");
        options.AddFilter(".frag", "GLSL");
        options.DefaultExtension = ".glsl";
    }

    Shared<Settings> GLSLSandbox::ExposeSettings()
    {
        // Starts from the EditableWidget rows, not the pad's, so that the shader row comes before
        // the pad rows added at the end.
        Shared<Settings> settings = EditableWidget::ExposeSettings();
        Settings& s = *settings;
        Settings::AddFileField(*Settings::AddLabel(s, "SHADER"), Property::Shader, [](Shared<Widget>& control) {
            if (auto* field = dynamic_cast<FileDialogControl*>(control.Get()))
                SetUpFileDialog(field->GetDialogOptions());
        });
        ExposePadRows(s);
        return settings;
    }
}
