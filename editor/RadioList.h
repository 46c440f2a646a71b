#pragma once

// A list of check boxes with labels beside them, stacked downwards or side
// by side, of which one is ticked; the list's value is the value of the
// ticked option. A list built with a parent follows values set from outside:
// it ticks the first option equal to the value, or unticks all.

#include "editor/CheckBox.h"
#include "editor/Label.h"
#include "kit/Array.h"
#include "widgets/EditableWidget.h"

namespace Vantel
{
    class RadioList : public Controller, public OptionsControl
    {
    public:
        // No parent, at (0, 0), 25 x 25; does not follow outside values.
        RadioList();
        // 100 x 30 at (x, y); follows outside values.
        RadioList(Widget* parent, float x, float y);
        ~RadioList() override;

        // Appends an option and grows the list to hold it.
        void AddOption(const Xli::Value& value, const Xli::String& text);
        // Ticks the option (disabling its box), unticks and enables the
        // others, then sets the list's value to the option's value. An index
        // that names no option changes the boxes only.
        void Select(int index);

        // 0: options stacked downwards; set before adding options.
        int horizontal = 0;

        // What settings rows ask for: options valued 0, 1, ... with the
        // texts, the one at `selected` ticked (an index outside ticks none).
        void SetOptions(const std::vector<Xli::String>& options, int selected) override;
        void SetHorizontal(bool sideBySide) override { horizontal = sideBySide ? 1 : 0; }

        int GetOptionCount() const { return int(values_.size()); }
        const Shared<CheckBox>& GetCheckBox(int i) const { return boxes_[i]; }
        const Shared<Label>& GetLabel(int i) const { return labels_[i]; }

    private:
        void OnBoxChanged(EventSender sender, const Xli::Value& value);
        void OnOwnValueChanged(EventSender sender, const Xli::Value& value);

        Xli::Array<Xli::Value> values_;
        Xli::Array<Shared<CheckBox>> boxes_;
        Xli::Array<Shared<Label>> labels_;
    };
}
