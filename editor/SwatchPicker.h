#pragma once

// The editor control that chooses a palette colour by its index: a square
// showing the chosen colour with the caption "COLOR". A press on it opens or
// closes its menu, a column of every palette colour below it; pressing or
// dragging over the menu chooses the colour under the pointer (a SetValue
// with notification), and a release inside it closes it.
//
// The menu is held by the panel manager while it is shown and may outlive
// the picker (the property panel rebuilds itself from key commands while it
// is open): the picker's destructor hides it at once and cuts it loose, and
// a menu without its picker neither draws nor takes touches.

#include "editor/Controller.h"
#include "editor/PopUp.h"

namespace Vantel
{
    class SwatchPicker : public Controller
    {
    public:
        class SwatchMenu;

        static constexpr float DefaultSize = 60.0f;
        static constexpr float CaptionSize = 11.0f;

        // No parent, 60 x 60, value Integer 0.
        SwatchPicker();
        ~SwatchPicker() override;

        int GetTypeId() const override;
        const Shared<SwatchMenu>& GetMenu() const { return menu_; }
        const Xli::String& GetCaption() const { return caption_; }

        // The plain bounds, then the menu below the picker: (left, bottom) on
        // the screen, the picker's width, n x (width - 10) + 10 high.
        void SetBounds(const Rect& bounds) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // A press hides the palette editor and opens or closes the menu.
        void OnTouchEvent(const WindowEvent& event) override;

        // Puts the menu under the picker's screen rectangle.
        void PlaceMenu();

    private:
        Shared<SwatchMenu> menu_;
        Xli::String caption_ = "COLOR";
    };

    class SwatchPicker::SwatchMenu : public PopUp
    {
    public:
        explicit SwatchMenu(SwatchPicker* owner);

        SwatchPicker* GetOwner() const { return owner_; }
        // The picker is gone: the menu stays hidden and inert.
        void Orphan() { owner_ = nullptr; }

        // The palette index under the height y of the screen: n x (y - top) /
        // height, clamped to the palette (0 for an empty one).
        int IndexAt(float y) const;

        // While shown (and owned), every point is the menu's.
        bool HitTest(glm::vec2 point) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // A press outside closes it; a press inside and every move choose; a
        // release inside closes it.
        void OnTouchEvent(const WindowEvent& event) override;

    private:
        void Choose(float y);

        SwatchPicker* owner_;
    };

    // The number of colours of the current palette (0 without one).
    int CurrentPaletteCount();
}
