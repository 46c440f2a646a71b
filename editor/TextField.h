#pragma once

// The editor's single-line text entry. It shows its value's text in a faint
// box; a tap starts an edit in the on-screen keyboard, which then holds the
// text, caret and selection. Every change passes through the field's input
// filter and is written back to its value with notification; when the edit
// ends (Done, Return, or the field losing the focus) the commit list runs.
//
// A field that is destroyed or leaves the tree while it edits drops its
// handlers and hides the keyboard at once, without committing: its owners
// may be half torn down.

#include "editor/Controller.h"
#include "editor/InputFilter.h"
#include "widgets/EditableWidget.h"

namespace Vantel
{
    class Keyboard;
    class ProgramInstance;
    class RootWidget;

    class TextField : public Controller, public CommitControl
    {
    public:
        // The tags of the field's entries on the keyboard's and the root's lists.
        static constexpr int FocusTag = 53;
        static constexpr int TextChangedTag = 54;
        static constexpr int DoneTag = 55;

        // 100 x 30, value "unset".
        TextField();
        TextField(Widget* parent, float x, float y, float w, float h);
        TextField(Widget* parent, const Xli::String& text, float x, float y, float w, float h);
        ~TextField() override;

        // Run when an edit ends, with the field and its value.
        EventList<TextField, const Xli::Value&> Commits{this};
        // Adds a handler to the commit list (what settings rows ask for).
        void AddCommitHandler(std::function<void()> handler) override;

        int GetTypeId() const override;
        InputMode GetInputMode() const { return mode_; }

        // Begins an edit (or restarts the one in progress); true when it
        // selected the whole text.
        bool StartEdit(float x, float y);
        // Ends the edit and runs the commit list.
        void EndEdit();
        bool IsEditing() const { return editing_; }
        bool IsArmed() const { return armed_; }
        float GetScroll() const { return scroll_; }
        // The value's text form.
        Xli::String GetText() const;
        // The byte index under screen x in the bold font at size 20.
        int CaretFromX(int x) const;

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent& event) override;
        void SetParent(Widget* parent) override;

    protected:
        explicit TextField(InputMode mode);
        // The rectangle the box is drawn in (the field's, bottom raised by 2).
        virtual Rect GetBoxRect() const;
        float TextAlpha() const;
        // The faint box in the instance, at a tenth of the opacity; returns its rectangle.
        Rect DrawBox(ProgramInstance& program, const glm::mat4& viewProj) const;
        void Disarm() { armed_ = false; }

    private:
        void FilterInput(Xli::String& text, int& shift);
        void OnFocusChanged();
        void RemoveEditHandlers();
        // Ends an edit without committing and hides the keyboard at once.
        void AbandonEdit();
        void UpdateScroll(const Rect& textRect, const Xli::String& text);
        void DrawSpan(const glm::mat4& viewProj, const Rect& textRect, const Xli::String& text, int a, int b);

        int commitHandlers_ = 0;
        float scroll_ = 0.0f;
        double lastRelease_ = -1.0;
        InputMode mode_ = InputMode::Free;
        bool editing_ = false;
        bool armed_ = false;
        glm::vec2 press_{0.0f};
        glm::vec2 current_{0.0f};
        // The root whose focus list holds the field's entry.
        RootWidget* focusRoot_ = nullptr;
    };

    // The family: each sets only its input mode and type id.
    template <int Id, InputMode Mode>
    class TextFieldOf : public TextField
    {
    public:
        TextFieldOf() : TextField(Mode) {}
        int GetTypeId() const override { return Id; }
    };

    using OscAddressField = TextFieldOf<507, InputMode::OscAddress>;
    using OscValueField = TextFieldOf<516, InputMode::Free>;
    using NameField = TextFieldOf<517, InputMode::Free>;
    using MidiChField = TextFieldOf<518, InputMode::DigitsAndSpaces>;
    using MidiChFieldCombined = TextFieldOf<519, InputMode::DigitsAndSpaces>;
    using MidiCCField = TextFieldOf<520, InputMode::DigitsAndSpaces>;
    using MidiCCFieldCombined = TextFieldOf<521, InputMode::DigitsAndSpaces>;
    using MidiNoteField = TextFieldOf<522, InputMode::DigitsAndSpaces>;
    using MidiNoteFieldCombined = TextFieldOf<523, InputMode::DigitsAndSpaces>;
    using MidiValueField = TextFieldOf<524, InputMode::Digits>;
    using FontSizeField = TextFieldOf<525, InputMode::Free>;
    using OscAddressWildcardField = TextFieldOf<526, InputMode::OscAddressWildcard>;
    using FloatField = TextFieldOf<528, InputMode::Decimal>;
    using OscMultiValueField = TextFieldOf<529, InputMode::Free>;
}
