#pragma once

// The docked panel at the bottom right in edit mode: the full-screen button,
// the edit-mode grid size ("GRID:") and, right of the button, the palette
// picture; a click on the panel elsewhere opens or closes the palette editor.
// The window is the shell's: the panel flips full screen through the
// function it was installed with.

#include "editor/Button.h"
#include "editor/Label.h"
#include "editor/Panel.h"
#include "editor/PaletteEditor.h"
#include "editor/TextField.h"
#include "render/GLTexture.h"

#include <functional>

namespace Vantel
{
    class GLTexture;
    class RootWidget;

    class PaletteEditorPanel : public Panel
    {
    public:
        static constexpr int Anchor = 8;
        static constexpr float Width = 144.0f;
        static constexpr float Height = 104.0f;

        PaletteEditorPanel(Widget* parent, int anchor, std::function<void()> toggleFullScreen);

        PaletteEditor& GetEditor() const { return *editor_; }
        Button& GetFullScreenButton() const { return *fullScreen_; }
        TextField& GetGridField() const { return *grid_; }
        // Where the palette picture is drawn, on the screen.
        Rect GetPictureRect() const;

        void Update(double now) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // Opens or closes the palette editor.
        void OnClick(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;

    private:
        void Build();
        void OnButtonClicked(EventSender sender, const WindowEvent& event);
        void OnGridChanged(EventSender sender, const Xli::Value& value);
        // The root widget of the tree the panel is in (its grid is the one edited).
        RootWidget* OwnRoot() const;
        GLTexture* PictureTexture(bool editorShown);

        std::function<void()> toggleFullScreen_;
        Shared<PaletteEditor> editor_;
        Shared<Button> fullScreen_;
        Shared<Label> gridLabel_;
        Shared<TextField> grid_;
        Resource<GLTexture> pictureShown_, pictureHidden_;
        // Whether the field shows the grid of the panel's own root yet (the
        // panel is made before its manager joins the root).
        bool gridShown_ = false;
    };

    // Every new panel manager gets a palette editor panel in its bottom-right
    // slot; its button calls the function to flip the window's full screen.
    void InstallPaletteEditorPanel(std::function<void()> toggleFullScreen);
}
