#pragma once

// The drawing steps of the frame on the render layer: the splash screen, the
// scene (grid curtain, workspaces with their widgets, selection rectangle)
// and the overlay on top of it. The view is the surface the frame draws on.
//
// The scene goes into the glow buffers, which are blurred and composited at
// the start of the overlay's screen pass. Before the first size report there
// are no glow buffers and the scene goes straight into the screen pass.

#include "shell/FrameRenderer.h"

#include "core/Resource.h"
#include "platform/gpu/Device.h"

#include <memory>

namespace Vantel
{
    class GLTexture;
    class ProgramInstance;
    class RenderContext;

    class SceneRenderer : public FrameRenderer
    {
    public:
        SceneRenderer(RenderContext& context, gpu::View& view);
        ~SceneRenderer() override;

        glm::ivec2 GetSplashTextureSize() override;
        void ResizeGlow(glm::ivec2 pixels) override;
        void DrawSplash(glm::ivec2 screenPixels, const SplashLayout* layout, float fade,
                        const std::string& versionText) override;
        void DrawScene() override;
        void DrawOverlay(glm::ivec2 screenPixels, glm::vec2 overlaySize, bool showHint) override;

    private:
        GLTexture* SplashTexture();
        void BeginScreen(const char* label, glm::ivec2 screenPixels);
        void DrawWorkspaces();

        RenderContext& context_;
        gpu::View& view_;
        bool splashLoaded_ = false;
        GLTexture* splashTexture_ = nullptr;
        std::unique_ptr<ProgramInstance> splashProgram_;
        bool screenPassOpen_ = false;
    };
}
