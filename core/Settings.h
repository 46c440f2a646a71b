#pragma once

// Settings descriptors: the small tree of rows through which a widget
// describes its editable settings to the property panel. Each row names the
// editor control to create (by type id) and the property it edits; captions
// are label rows of their own.

#include "core/Object.h"
#include "core/Property.h"
#include "core/TypeIds.h"
#include "kit/Value.h"

#include <functional>
#include <vector>

namespace Vantel
{
    class Widget;

    class Settings : public Object
    {
    public:
        // Configures the control created for a row (the items of a radio list...).
        using Setup = std::function<void(Shared<Widget>&)>;
        // The handler a button row's click runs, made when the button is.
        using ClickAction = std::function<std::function<void()>()>;

        int GetControlTypeId() const { return controlTypeId_; }
        PropertyId GetProperty() const { return property_; }
        const Xli::Value& GetValue() const { return value_; }
        const Setup& GetSetup() const { return setup_; }
        const ClickAction& GetClickAction() const { return click_; }
        void SetClickAction(ClickAction click) { click_ = std::move(click); }
        const std::vector<Shared<Settings>>& GetChildren() const { return children_; }

        bool IsLabel() const { return controlTypeId_ == TypeId::EditorLabel; }

        // The same control type, property, presence of a click action,
        // caption (label rows) and, in order, equal child rows.
        static bool Equals(const Settings& a, const Settings& b);
        // A shallow copy of the row: its own fields and the same child rows.
        Shared<Settings> CopyRow() const;
        // Takes the child row at the index out of the list.
        void RemoveChildAt(size_t index);

        // Appends a row to the parent and returns it, so rows can carry rows.
        static Shared<Settings> Add(Settings& parent, int controlTypeId, PropertyId property,
                                    const Xli::Value& value = Xli::Value(), Setup setup = {});

        static Shared<Settings> AddLabel(Settings& parent, const Xli::String& caption);
        static Shared<Settings> AddCheckBox(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddSlider(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddValueField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddTextField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddSwatchPicker(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddFileField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddOscAddressField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddOscAddressWildcardField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddSizeSlider(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddPaddingSlider(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddStepsSlider(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddPianoSizeSlider(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddDynamicLabel(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddFloatField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddOscMultiValueField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddMidiChField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddMidiCCField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddMidiNoteField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddMidiChFieldCombined(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddMidiCCFieldCombined(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddMidiNoteFieldCombined(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddMidiValueField(Settings& parent, PropertyId p, Setup s = {});
        static Shared<Settings> AddRadioList(Settings& parent, PropertyId p, Setup s = {});

    private:
        int controlTypeId_ = 0;
        PropertyId property_ = 0;
        Xli::Value value_;
        Setup setup_;
        ClickAction click_;
        std::vector<Shared<Settings>> children_;
    };
}
