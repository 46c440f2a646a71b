/*
 * Draws a frame's splash, scene and overlay, with one flag carrying the state of the screen pass
 * between the calls. The splash opens and ends its own pass. A normal frame calls DrawScene and
 * then DrawOverlay: the scene either fills the glow buffers or leaves the screen pass open, and
 * the overlay continues from whichever happened and ends the pass.
 */
#include "shell/SceneRenderer.h"

#include "render/BlurBuffer.h"
#include "editor/ErrorBox.h"
#include "render/GLProgram.h"
#include "render/GLTexture.h"
#include "render/ProgramInstance.h"
#include "render/Projection.h"
#include "render/RenderContext.h"
#include "render/TextRenderer.h"
#include "shell/Frame.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpaceManager.h"

#include <exception>

namespace Vantel
{
    // Only references are kept, so the context and the view must outlive the renderer.
    SceneRenderer::SceneRenderer(RenderContext& context, gpu::View& view) : context_(context), view_(view) {}

    // The glow targets belong to this renderer's device.
    SceneRenderer::~SceneRenderer() { ReleaseBlurBuffer(); }

    GLTexture* SceneRenderer::SplashTexture()
    {
        if (!splashLoaded_)
        {
            // Set before the attempt, so a failed load is not tried again on each call.
            splashLoaded_ = true;
            try
            {
                splashTexture_ = Resource<GLTexture>("splash.png", 1).Get();
                // If this throws after the texture was found, the handler below sets the texture
                // back to null, so no image is reported without a program to draw it.
                splashProgram_ = std::make_unique<ProgramInstance>("Splash", BlendMode::Disabled(),
                                                                   Resource<GLProgram>("splash"));
            }
            catch (const std::exception&)
            {
                // No splash image: the splash frames stay black.
                splashTexture_ = nullptr;
            }
        }
        return splashTexture_;
    }

    glm::ivec2 SceneRenderer::GetSplashTextureSize()
    {
        GLTexture* texture = SplashTexture();
        // A missing image gives (0, 0), which callers must expect before dividing by the size.
        return texture ? glm::ivec2(texture->GetWidth(), texture->GetHeight()) : glm::ivec2(0);
    }

    void SceneRenderer::ResizeGlow(glm::ivec2 pixels) { ResizeBlurBuffer(pixels); }

    void SceneRenderer::BeginScreen(const char* label, glm::ivec2 screenPixels)
    {
        BeginScreenPass(label, view_, context_, float(screenPixels.x), float(screenPixels.y));
        // Tells DrawOverlay that a pass is already open and must not be begun again.
        screenPassOpen_ = true;
    }

    void SceneRenderer::DrawSplash(glm::ivec2 screenPixels, const SplashLayout* layout, float fade,
                                   const std::string& versionText)
    {
        // The pass is begun and ended even without a layout or an image; only the drawing in
        // between is skipped.
        BeginScreen("SplashScreen", screenPixels);
        GLTexture* texture = SplashTexture();
        if (layout && texture && splashProgram_)
        {
            glm::mat4 viewProj;
            GetProjection(viewProj, true);
            ProgramInstance& p = *splashProgram_;
            p.Bind(context_);
            p.SetTexture(context_, "Tex", 0, texture);
            p.SetFloat(context_, "x", layout->x);
            p.SetFloat(context_, "y", layout->y);
            p.SetFloat(context_, "w", layout->w);
            p.SetFloat(context_, "h", layout->h);
            p.SetFloat(context_, "Fade", fade);
            p.SetViewProj(context_, viewProj);
            context_.DrawUnitQuad();
            // Right-aligned and vertically centred (flags 4 | 16), in orange.
            const IntRect rect{layout->textX0, layout->textY0, layout->textX1, layout->textY1};
            TextRenderer::Instance().DrawBoldTextSized(viewProj, rect, RgbaColor{1.0f, 0.65f, 0.0f, fade}, versionText,
                                                       20, layout->textSize, glm::vec2(0.0f));
        }
        context_.EndRenderPass();
        // Cleared with the end of the pass, so that a following DrawOverlay begins a new one.
        screenPassOpen_ = false;
    }

    void SceneRenderer::DrawScene()
    {
        // With glow buffers the screen pass stays closed until DrawOverlay. Without them it is
        // left open on return, and DrawOverlay must follow to end it.
        BlurBuffer* blur = GetBlurBuffer();
        if (blur)
            blur->BeginScene(context_);
        else // no size known yet: straight into the screen pass
            BeginScreen("Panels and Overlay", glm::ivec2(view_.drawableSize().width, view_.drawableSize().height));
        DrawWorkspaces();
        if (blur)
            blur->Blur(context_);
    }

    void SceneRenderer::DrawWorkspaces()
    {
        Project* project = Project::GetCurrent();
        RootWidget* root = project ? project->GetRoot() : nullptr;
        // Leaves only this method: DrawScene still blurs the buffers it began, and the overlay
        // still has its pass.
        if (!root)
            return;
        glm::mat4 viewProj;
        GetProjection(viewProj, true);
        root->DrawPlayDrag(context_, viewProj);
        if (WorkSpaceManager* manager = root->GetWorkSpaceManager())
            manager->Draw(context_, viewProj);
        root->DrawSelectionRect(context_, viewProj);
    }

    void SceneRenderer::DrawOverlay(glm::ivec2 screenPixels, glm::vec2 overlaySize, bool showHint)
    {
        // An open pass already holds the scene, so there is nothing to composite. Otherwise the
        // blurred scene goes in first, ahead of the messages, hint and panels that belong on top.
        if (!screenPassOpen_)
        {
            BeginScreen("Panels and Overlay", screenPixels);
            if (BlurBuffer* blur = GetBlurBuffer())
                blur->Composite(context_);
        }
        // The overlays are laid out in points at scale 1.
        glm::mat4 viewProj;
        GetProjection(viewProj, false);
        GetErrorBox()->DrawMessages(context_, viewProj, overlaySize);
        if (showHint)
        {
            // Centred both ways (flags 2 | 16), in white.
            const IntRect rect{0, 0, int(overlaySize.x) - 1, int(overlaySize.y) - 1};
            TextRenderer::Instance().DrawDefaultText(viewProj, rect, RgbaColor{1.0f, 1.0f, 1.0f, 1.0f},
                                                     EmptyProjectHint, 18, glm::vec2(0.0f));
        }
        // Issued last, after the messages and the hint.
        if (Widget* panels = GetPanelManager(); panels && panels->IsVisible())
            panels->Draw(context_, viewProj);
        // Ends the pass whether it was begun here or by DrawScene.
        context_.EndRenderPass();
        screenPassOpen_ = false;
    }
}
