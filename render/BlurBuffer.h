#pragma once

// The glow post-processing. The workspace scene is drawn into two full-size
// targets at once: the scene and a glow source, into which the widgets'
// fragment functions write the light they give off. With the "glow" setting
// on, the glow source is blurred at a quarter of the size in six separable
// passes and composited over the scene; with it off the scene is copied to
// the screen as it is. Panels sample the blurred texture (or the scene) as
// their background.
//
// One BlurBuffer exists at a time, sized to the drawable; the glow setting is
// read at each Blur, Composite and GetBackgroundTexture, so a change shows
// from the next frame.

#include "core/Object.h"
#include "render/GLFramebuffer.h"
#include "render/GLTexture.h"

#include <glm/vec2.hpp>

#include <array>

namespace Vantel
{
    class RenderContext;

    // The quarter targets' size for a drawable: a quarter of each side,
    // truncated, but at least 1 so that every framebuffer has a texture.
    glm::ivec2 QuarterSize(glm::ivec2 size);

    // One blur pass: which quarter target it draws into, what it samples and
    // the step between its taps in texture coordinates.
    struct BlurPass
    {
        GLFramebuffer* target = nullptr;
        GLTexture* source = nullptr;
        glm::vec2 delta{0.0f};
    };

    class BlurBuffer : public Object
    {
    public:
        static constexpr int PassCount = 6;

        // The four targets (usage 5, format 80) and their three framebuffers,
        // all cleared to transparent black when their pass begins.
        explicit BlurBuffer(glm::ivec2 size);

        // Viewport over the whole drawable, then the scene framebuffer's pass
        // (two attachments: the scene and the glow source).
        void BeginScene(RenderContext& context);
        // Sets the quarter viewport; with glow on runs the six passes
        // (B, A, B, A, B, A). Always ends with no off-screen pass open.
        void Blur(RenderContext& context);
        // One full-screen quad into the open pass: scene plus blurred glow,
        // or the scene alone with glow off.
        void Composite(RenderContext& context);
        // Quarter texture A with glow on, else the scene texture. Smaller
        // than the screen with glow on: sample it in normalised coordinates.
        GLTexture* GetBackgroundTexture() const;

        // The six passes Blur runs with glow on, in order.
        std::array<BlurPass, PassCount> GetBlurPasses() const;

        glm::ivec2 GetSize() const { return size_; }
        GLTexture& GetSceneTexture() const { return *scene_; }
        GLTexture& GetGlowTexture() const { return *glow_; }
        GLTexture& GetQuarterA() const { return *quarterA_; }
        GLTexture& GetQuarterB() const { return *quarterB_; }
        GLFramebuffer& GetSceneFramebuffer() const { return *sceneFramebuffer_; }

    private:
        glm::ivec2 size_;
        Shared<GLTexture> scene_, glow_, quarterA_, quarterB_;
        Shared<GLFramebuffer> sceneFramebuffer_, framebufferA_, framebufferB_;
        // The composite's wave parameters; nothing changes them.
        float scrollA_ = 0, scrollB_ = 0, amountA_ = 0, amountB_ = 0;
        float freqA_ = 0.5f, freqB_ = 0.5f, widthA_ = 0.5f, widthB_ = 0.5f;
    };

    // Keeps the current buffer when it has exactly this size; otherwise
    // replaces it with one of this size.
    void ResizeBlurBuffer(glm::ivec2 size);
    // The current buffer, or null before the first size is known.
    BlurBuffer* GetBlurBuffer();
    // Drops the current buffer (with the GPU device that made its targets).
    void ReleaseBlurBuffer();
}
