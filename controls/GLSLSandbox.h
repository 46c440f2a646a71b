#pragma once

// The shader view: an XY pad whose settings also name a fragment shader
// file. It keeps all of the pad's values, touches, OSC and MIDI, but does
// not run the shader: project-supplied shader code is never compiled here,
// and the view draws a notice in place of the pad. The shader's source
// travels in the project as a shared shader under the SHADER value (a UUID,
// "|" and the file's path).

#include "controls/XYPad.h"
#include "render/SharedAssets.h"

namespace Vantel::Editable
{
    class GLSLSandbox : public Pad
    {
    public:
        static constexpr const char* NotSupportedText = "Not Supported on Linux";

        GLSLSandbox();
        ~GLSLSandbox() override;

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "GLSL"; }
        // SHADER gains a UUID prefix when it has no "|"; when the shared
        // shader registry holds that key, the view holds its shader (so that
        // a loaded project saves it again). The file is never read.
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        Shared<Settings> ExposeSettings() override;
        const SharedAsset* GetHeldAsset() const override { return shader_.Get(); }

        SharedShader* GetShader() const { return shader_.Get(); }

        // The open dialog the SHADER row's "+" shows.
        static void SetUpFileDialog(FileDialogOptions& options);

    private:
        Shared<SharedShader> shader_;
    };
}
