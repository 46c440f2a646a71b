#pragma once

// The base of every widget a user places on a workspace: an identity (GUID),
// a colour and an opacity that can also be driven over OSC, the edit-mode
// behaviour (selecting, moving and resizing with grid snapping, the selection
// frame and the resize handle), the routing of input to separate play-mode
// operations, and the common rows of the property panel.

#include "core/Settings.h"
#include "render/ShaderContract.h"
#include "widgets/OscWidget.h"

#include <functional>
#include <memory>

namespace Vantel
{
    class ProgramInstance;
    class SharedAsset;
    class WorkSpace;
    struct FileDialogOptions;

    // Editor controls that settings rows configure beyond their value: a
    // caption (the swatch picker's), or a list of options (a radio list's).
    class CaptionedControl
    {
    public:
        virtual ~CaptionedControl() = default;
        virtual void SetCaption(const Xli::String& caption) = 0;
    };

    class OptionsControl
    {
    public:
        virtual ~OptionsControl() = default;
        virtual void SetOptions(const std::vector<Xli::String>& options, int selected) = 0;
        // Places the options side by side instead of stacked (before SetOptions).
        virtual void SetHorizontal(bool) {}
    };

    // Editor controls whose edits are committed (text fields): the handlers
    // run after each commit.
    class CommitControl
    {
    public:
        virtual ~CommitControl() = default;
        virtual void AddCommitHandler(std::function<void()> handler) = 0;
    };

    // Editor controls that open a file dialog (file fields): the row sets up
    // the dialog's title, filters and default extension.
    class FileDialogControl
    {
    public:
        virtual ~FileDialogControl() = default;
        virtual FileDialogOptions& GetDialogOptions() = 0;
    };

    // Editor controls that can show another control's value as it changes
    // (a count label beside its slider).
    class FollowingControl
    {
    public:
        virtual ~FollowingControl() = default;
        // From now on each value the other control announces is set here too.
        virtual void Follow(Widget& other) = 0;
    };

    class EditableWidget : public OscWidget
    {
    public:
        // The smallest size the editor gives a widget.
        static constexpr float MinWidth = 64.0f;
        static constexpr float MinHeight = 32.0f;
        // A touch closer than this to the bottom-right corner grabs the resize handle.
        static constexpr float HandleGrabRadius = 35.0f;

        EditableWidget();
        ~EditableWidget() override;

        // Binds a sub-address of the address property to a target property.
        void BindOscSuffix(PropertyId target, PropertyId address, const Xli::String& suffix, int mode);
        // Stores a fresh UUID in Property::GUID.
        void AssignNewGuid();
        Xli::String GetGuid() const;

        // GetProperty converted; a conversion error is thrown to the caller.
        float GetPropertyAsFloat(PropertyId kind, int index = 0) const;
        int GetPropertyAsInt(PropertyId kind, int index = 0) const;
        bool GetPropertyAsBool(PropertyId kind, int index = 0) const;

        // Play-mode operations.
        virtual bool PlayHitTest(glm::vec2 point);
        virtual void OnPlayClick(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnPlayDrag(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnPlayTap(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnPlayTouchMove(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnPlayTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);

        // The upper-case kind shown in the property panel ("LABEL", "BUTTON"...).
        virtual Xli::String GetTypeName() const = 0;
        // Property::Opacity (1 when unreadable) times the effective opacity.
        virtual float GetDrawOpacity() const;
        virtual Shared<Settings> ExposeSettings();
        virtual bool IsResizable() const { return true; }
        virtual bool HasSingleOscAddressOption() const { return false; }
        // The shared asset (picture, shader source) the widget holds, or none.
        virtual const SharedAsset* GetHeldAsset() const { return nullptr; }

        // Row builders for subclasses.
        void ExposeFontSwatch(Settings& settings);
        void ExposeOscSockets(Settings& settings);
        // READ ONLY, OSC ADDRESS (with the wildcard field where allowed), the
        // sockets and EXTRA OSC ARGS, in that order.
        void ExposeOscAddressRows(Settings& settings, bool allowWildcard);
        void ExposeFontSettings(Settings& settings);
        // Font size 16, centred, margin 4, no auto size, font colour 4, not bold.
        void SetDefaultFontProperties();

        // How DrawText places a text with the widget's text settings.
        struct TextPlacement
        {
            float size = 0.0f;  // -1 fits the text to the rectangle
            float inset = 0.0f; // horizontal margin passed to the renderer
            int flags = 0;      // the renderer's alignment flags
            bool bold = false;
            glm::vec4 color{1.0f};
        };
        TextPlacement GetTextPlacement() const;
        // Draws a text in the rectangle with the widget's text settings.
        void DrawText(RenderContext& context, const glm::mat4& viewProj, const Xli::String& text, const Rect& rect);

        // Widget overrides: input goes to the play operations in play mode and
        // to the editing behaviour in edit mode.
        bool HitTest(glm::vec2 point) override;
        void OnClick(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnTap(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnDrag(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnTouchMove(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        // The edit-mode overlay (selection frame, resize handle); subclasses
        // call it at the end of their own drawing.
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // Marks the project modified, except for the editor's own widgets.
        void SetBounds(const Rect& bounds) override;

        // The size a resize drag to (w, h) gives, as the editor snaps it.
        // `current` is the widget's size when the drag step begins.
        static glm::vec2 SnapResize(glm::vec2 wanted, glm::vec2 current, float grid, bool keepAspect, bool stepOfSize);
        static float SnapToMultiple(float x, float s, float g);

        // What the overlay asks of its programs (checked against the shaders).
        static const std::vector<ShaderUse>& OverlayShaderUses();

    private:
        static bool InEditMode();
        void EditTouchDown(const WindowEvent& e, glm::vec2 position, Xli::Value& state);
        void EditDrag(const WindowEvent& e, glm::vec2 position, Xli::Value& state);
        void PushResizeUndo(WorkSpace& ws, glm::vec2 oldSize);
        void DrawOverlay(RenderContext& context, const glm::mat4& viewProj);
    };
}
