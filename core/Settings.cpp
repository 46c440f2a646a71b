/*
 * Builds, compares and copies the tree of rows that describes a widget's editable settings. The
 * builders all end in Add, which fills a new row and appends it to a parent, so rows keep the
 * order of the calls. Equals walks two trees side by side, while CopyRow with RemoveChildAt gives
 * a caller a row whose child list can shrink without changing the source row. Rows are held by
 * shared reference, so one child may sit under several parents.
 */
#include "core/Settings.h"

namespace Vantel
{
    Shared<Settings> Settings::Add(Settings& parent, int controlTypeId, PropertyId property, const Xli::Value& value,
                                   Setup setup)
    {
        Shared<Settings> row = New<Settings>();
        row->controlTypeId_ = controlTypeId;
        row->property_ = property;
        row->value_ = value;
        row->setup_ = std::move(setup);
        parent.children_.push_back(row);
        return row;
    }

    bool Settings::Equals(const Settings& a, const Settings& b)
    {
        // Click actions are compared by presence alone, since two std::function objects cannot be
        // compared with each other. Rows whose handlers differ can therefore be equal, and setup_
        // is not looked at.
        if (a.controlTypeId_ != b.controlTypeId_ || a.property_ != b.property_ || bool(a.click_) != bool(b.click_))
            return false;
        // The control types already match here, so asking a alone is enough. In other rows a
        // differing value_ does not count.
        if (a.IsLabel() && !(a.value_ == b.value_))
            return false;
        if (a.children_.size() != b.children_.size())
            return false;
        for (size_t i = 0; i < a.children_.size(); ++i)
            if (!Equals(*a.children_[i], *b.children_[i]))
                return false;
        return true;
    }

    Shared<Settings> Settings::CopyRow() const
    {
        Shared<Settings> row = New<Settings>();
        row->controlTypeId_ = controlTypeId_;
        row->property_ = property_;
        row->value_ = value_;
        row->setup_ = setup_;
        row->click_ = click_;
        // Copies the references, not the child rows: a later change inside a child shows through
        // both parents.
        row->children_ = children_;
        return row;
    }

    void Settings::RemoveChildAt(size_t index)
    {
        // An index past the end is ignored. Later rows move down by one, so indexes taken before
        // the call are stale after it.
        if (index < children_.size())
            children_.erase(children_.begin() + std::ptrdiff_t(index));
    }

    Shared<Settings> Settings::AddLabel(Settings& parent, const Xli::String& caption)
    {
        return Add(parent, TypeId::EditorLabel, 0, Xli::Value(caption));
    }

// Each use defines one builder that fixes the type id and leaves the row's value at its default.
#define VANTEL_SETTINGS_BUILDER(Name, Id)                                                                              \
    Shared<Settings> Settings::Name(Settings& parent, PropertyId p, Setup s)                                           \
    {                                                                                                                  \
        return Add(parent, TypeId::Id, p, Xli::Value(), std::move(s));                                                 \
    }

    VANTEL_SETTINGS_BUILDER(AddCheckBox, CheckBox)
    VANTEL_SETTINGS_BUILDER(AddSlider, EditorSlider)
    VANTEL_SETTINGS_BUILDER(AddValueField, OscValueField)
    VANTEL_SETTINGS_BUILDER(AddTextField, TextField)
    VANTEL_SETTINGS_BUILDER(AddSwatchPicker, SwatchPicker)
    VANTEL_SETTINGS_BUILDER(AddFileField, FileField)
    VANTEL_SETTINGS_BUILDER(AddOscAddressField, OscAddressField)
    VANTEL_SETTINGS_BUILDER(AddOscAddressWildcardField, OscAddressWildcardField)
    VANTEL_SETTINGS_BUILDER(AddSizeSlider, SizeSlider)
    VANTEL_SETTINGS_BUILDER(AddPaddingSlider, PaddingSlider)
    VANTEL_SETTINGS_BUILDER(AddStepsSlider, StepsSlider)
    VANTEL_SETTINGS_BUILDER(AddPianoSizeSlider, PianoSizeSlider)
    VANTEL_SETTINGS_BUILDER(AddDynamicLabel, DynamicLabel)
    VANTEL_SETTINGS_BUILDER(AddFloatField, FloatField)
    VANTEL_SETTINGS_BUILDER(AddOscMultiValueField, OscMultiValueField)
    VANTEL_SETTINGS_BUILDER(AddMidiChField, MidiChField)
    VANTEL_SETTINGS_BUILDER(AddMidiCCField, MidiCCField)
    VANTEL_SETTINGS_BUILDER(AddMidiNoteField, MidiNoteField)
    VANTEL_SETTINGS_BUILDER(AddMidiChFieldCombined, MidiChFieldCombined)
    VANTEL_SETTINGS_BUILDER(AddMidiCCFieldCombined, MidiCCFieldCombined)
    VANTEL_SETTINGS_BUILDER(AddMidiNoteFieldCombined, MidiNoteFieldCombined)
    VANTEL_SETTINGS_BUILDER(AddMidiValueField, MidiValueField)
    VANTEL_SETTINGS_BUILDER(AddRadioList, RadioList)

#undef VANTEL_SETTINGS_BUILDER
}
