/*
 * Builds a docked panel from a button, a label, a grid field and a picture, and ties it to a
 * palette editor that it owns without adding it as a child. Build runs in the constructor,
 * possibly before the panel hangs under a root, so Update fills in the grid value later, once
 * OwnRoot finds one. Edits in the field go through OnGridChanged to that root, while clicks flip
 * the editor's visibility, which Draw reads back to choose the picture. InstallPaletteEditorPanel
 * must run before a panel manager is built, because managers read the panel kinds in their
 * constructor.
 */
#include "editor/PaletteEditorPanel.h"

#include "editor/ControlPrograms.h"
#include "editor/PaletteEditor.h"
#include "editor/PalettePrograms.h"
#include "editor/PanelManager.h"
#include "render/GLTexture.h"
#include "render/RenderContext.h"
#include "widgets/RootWidget.h"

#include <utf8.h>

#include <climits>
#include <iterator>

namespace Vantel
{
    namespace
    {
        constexpr float ButtonSize = 70.0f;
        constexpr float PictureHeight = 70.0f;
        // Leaves 4 px under the button; 74 + 30 ends exactly at the panel's Height of 104.
        constexpr float FieldTop = 74.0f;
        constexpr float FieldHeight = 30.0f;
        constexpr char32_t FullScreenIcon = U'\U000F0616';
    }

    PaletteEditorPanel::PaletteEditorPanel(Widget* parent, int anchor, std::function<void()> toggleFullScreen)
        : Panel(parent, anchor), toggleFullScreen_(std::move(toggleFullScreen))
    {
        Build();
    }

    void PaletteEditorPanel::Build()
    {
        SetSize({Width, Height});
        editor_ = New<PaletteEditor>();
        editor_->LayoutSwatches();

        fullScreen_ = New<Button>(this, 0.0f, 0.0f, ButtonSize, ButtonSize);
        std::string icon;
        // The label takes a byte string, and this code point lies above U+FFFF, so it becomes four
        // UTF-8 bytes.
        utf8::append(FullScreenIcon, std::back_inserter(icon));
        fullScreen_->SetLabel(icon, 18);
        fullScreen_->icon = true;
        fullScreen_->fontSize = 45.0f;
        fullScreen_->iconMargin = glm::vec2(0.0f, -3.5f);
        fullScreen_->background = true;
        fullScreen_->Clicked.Subscribe(MakeFunc(this, &PaletteEditorPanel::OnButtonClicked));
        AddChild(fullScreen_);

        gridLabel_ = New<Label>(this, "GRID:", 17, 0.0f, FieldTop, ButtonSize, FieldHeight);
        AddChild(gridLabel_);

        grid_ = New<TextField>(this, ButtonSize, FieldTop, ButtonSize, FieldHeight);
        RootWidget* root = OwnRoot();
        // Set before the subscription below, so the starting value does not come back through
        // OnGridChanged.
        grid_->SetValue(Xli::Value(int32_t(root ? root->GetGridSize() : RootWidget::DefaultGridSize)), true);
        gridShown_ = root != nullptr;
        grid_->ValueChanged.Subscribe(MakeFunc(this, &PaletteEditorPanel::OnGridChanged));
        AddChild(grid_);
    }

    // Climbs the parent links to the top of the tree. The result is null while that top is not a
    // RootWidget, so callers must check it.
    RootWidget* PaletteEditorPanel::OwnRoot() const
    {
        const Widget* top = this;
        while (top->GetParent())
            top = top->GetParent();
        return dynamic_cast<RootWidget*>(const_cast<Widget*>(top));
    }

    // Computed from the current screen rectangle, so it follows the dock layout: a panel at (846,
    // 686) has its picture from (916, 686) to (990, 756).
    Rect PaletteEditorPanel::GetPictureRect() const
    {
        const Rect r = GetScreenRect();
        return Rect(r.x0 + ButtonSize, r.y0, r.x1, r.y0 + PictureHeight);
    }

    GLTexture* PaletteEditorPanel::PictureTexture(bool editorShown)
    {
        // Looked up at the first draw: panels are built without a GPU.
        Resource<GLTexture>& picture = editorShown ? pictureShown_ : pictureHidden_;
        if (!picture.IsSet())
            picture = Resource<GLTexture>(editorShown ? "palette.png" : "palette_trans.png", 1);
        return picture.Get();
    }

    void PaletteEditorPanel::OnButtonClicked(EventSender, const WindowEvent&)
    {
        if (toggleFullScreen_)
            toggleFullScreen_();
    }

    void PaletteEditorPanel::OnGridChanged(EventSender, const Xli::Value& value)
    {
        int64_t size = 0;
        try
        {
            size = value.ToInt64();
        }
        catch (const Xli::Exception&)
        {
            return; // not a number: the grid stays
        }
        RootWidget* root = OwnRoot();
        if (!root)
            return;
        // Clamped before the narrowing to int: 0 and negative input become 1, and 5000000000
        // becomes INT_MAX.
        const int grid = size < 1 ? 1 : size > INT_MAX ? INT_MAX : int(size);
        // An unchanged grid must not mark the project modified; this also stops the value that
        // Update copies from the root.
        if (grid == root->GetGridSize())
            return;
        root->SetGridSize(grid);
        // The grid is saved with the project.
        root->SetModified();
    }

    void PaletteEditorPanel::Update(double now)
    {
        // Runs until it succeeds once. It waits while the user is typing, so that the root's value
        // does not replace a half-entered number.
        if (!gridShown_ && !grid_->IsEditing())
            if (RootWidget* root = OwnRoot())
            {
                grid_->SetValue(Xli::Value(int32_t(root->GetGridSize())), false);
                gridShown_ = true;
            }
        Panel::Update(now);
    }

    void PaletteEditorPanel::OnClick(const WindowEvent&, glm::vec2, double, Xli::Value&)
    {
        Shared<Widget> self(this);
        // An editor that is fading out still has its visible flag set; counting it as closed lets
        // a click during the fade open it again.
        const bool shown = editor_->GetVisibleFlag() && !editor_->IsHiding();
        editor_->SetVisible(!shown);
        editor_->LayoutSwatches();
    }

    void PaletteEditorPanel::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        Panel::Draw(context, viewProj);
        const float o = GetEffectiveOpacity();
        const FloatRect picture = ToFloatRect(GetPictureRect());
        const bool shown = editor_->GetVisibleFlag() && !editor_->IsHiding();
        PalettePrograms& programs = PalettePrograms::Get();
        ProgramInstance& texture = programs.panelTexture;
        texture.Bind(context);
        texture.SetViewProj(context, viewProj);
        texture.SetRect(context, picture);
        texture.SetTexture(context, "Tex", 0, PictureTexture(shown));
        context.DrawUnitQuad();

        RgbaColor frame = ControlPaletteColor();
        // The frame fades with the panel: at opacity 0.5 its alpha is halved.
        frame.a *= o;
        BoxLook look{0.0f, frame};
        look.backgroundBrightness = 0.0f;
        DrawBox(programs.panelBorder, viewProj, picture, look);
    }

    void InstallPaletteEditorPanel(std::function<void()> toggleFullScreen)
    {
        // The creator keeps the toggle function and hands it to each panel it makes. The empty
        // second member means the panel has no scaler, so the manager never rescales it.
        PanelManager::SetPanelKind(PanelManager::Slot::PaletteEditorPanel,
                                   {[toggle = std::move(toggleFullScreen)](PanelManager& manager) -> Shared<Panel> {
                                        return New<PaletteEditorPanel>(&manager, PaletteEditorPanel::Anchor, toggle);
                                    },
                                    {}});
    }
}
