/*
 * Ticking a box reaches OnBoxChanged, which hands the box's index to Select; Select settles the
 * boxes and then sets the list's value. In a list that follows its own value, OnOwnValueChanged
 * goes the other way, from a value to the matching index, and ends in Select too. The arrays of
 * values, boxes and labels run in parallel: one index names an option in all three.
 */
#include "editor/RadioList.h"

namespace Vantel
{
    RadioList::RadioList() : Controller(nullptr, {0.0f, 0.0f}, {25.0f, 25.0f}) {}

    RadioList::RadioList(Widget* parent, float x, float y) : Controller(parent, {x, y}, {100.0f, 30.0f})
    {
        ValueChanged.Subscribe(MakeFunc(this, &RadioList::OnOwnValueChanged));
    }

    RadioList::~RadioList()
    {
        // The boxes may outlive the list (held by a routing step).
        for (auto& box : boxes_)
            box->ValueChanged.Unsubscribe(MakeFunc(this, &RadioList::OnBoxChanged));
    }

    void RadioList::AddOption(const Xli::Value& value, const Xli::String& text)
    {
        const int index = int(values_.size());
        values_.push_back(value);
        Shared<CheckBox> box;
        Shared<Label> label;
        if (!horizontal)
        {
            // Read before the new box is stored: the third option finds two boxes and goes to y
            // 60.
            const float y = float(boxes_.size()) * 30.0f;
            box = Shared<CheckBox>(new CheckBox(this, false, 5.0f, y), Adopt);
            label = Shared<Label>(new Label(this, text, 17, 30.0f, y), Adopt);
        }
        else
        {
            const float x = labels_.empty() ? 0.0f : labels_.back()->GetBounds().x1;
            box = Shared<CheckBox>(new CheckBox(this, false, x, 0.0f), Adopt);
            label = Shared<Label>(new Label(this, text, 17, x + 30.0f, 0.0f), Adopt);
        }
        // The sender carries the option's index, so one handler can serve all the boxes.
        box->ValueChanged.SetSender(EventSender(index));
        box->ValueChanged.Subscribe(MakeFunc(this, &RadioList::OnBoxChanged));
        boxes_.push_back(box);
        labels_.push_back(label);
        AddChild(box);
        AddChild(label);

        Rect b = GetBounds();
        const Rect l = label->GetBounds();
        // Label bounds are relative to the list: with the list at y0 100 and the new label ending
        // at 55, y1 becomes 155.
        if (!horizontal)
            b.y1 = b.y0 + l.y1;
        else
            b.x1 = b.x0 + l.x1;
        SetBounds(b);
    }

    void RadioList::SetOptions(const std::vector<Xli::String>& options, int selected)
    {
        for (size_t i = 0; i < options.size(); ++i)
            AddOption(Xli::Value(int32_t(i)), options[i]);
        Select(selected);
    }

    void RadioList::Select(int index)
    {
        Shared<Widget> self(this);
        for (int k = 0; k < int(boxes_.size()); ++k)
        {
            Shared<CheckBox> box = boxes_[k];
            box->SetValue(Xli::Value(k == index), true);
            box->SetEnabled(k != index);
        }
        if (index >= 0 && index < int(values_.size()))
            SetValue(values_[index], true);
    }

    void RadioList::OnBoxChanged(EventSender sender, const Xli::Value& value)
    {
        // Select notifies for the boxes it unticks as well; ignoring false keeps those from
        // selecting their own options.
        if (value.AsBool().value_or(false))
            Select(int(sender));
    }

    void RadioList::OnOwnValueChanged(EventSender, const Xli::Value& value)
    {
        for (int i = 0; i < int(values_.size()); ++i)
        {
            if (values_[i] == value)
            {
                Select(i);
                return;
            }
        }
        // No option has the value: the box that Select had disabled is enabled again with the
        // rest, so it can be ticked anew.
        for (auto& box : boxes_)
        {
            box->SetValue(Xli::Value(false), true);
            box->SetEnabled(true);
        }
    }
}
