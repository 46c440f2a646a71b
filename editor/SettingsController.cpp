/*
 * Walks a settings tree depth first, making a control for each row that names a usable type and
 * placing it as it goes. Build drives this: BuildControls calls MakeControl, then ApplyWidthRule,
 * then itself for the children, and the y it returns becomes the panel's height. Afterwards a
 * control's change event carries its row's property as the sender, which OnControlChanged turns
 * back into an id for the subclass's SetSetting. Since GetSetting is pure virtual here, Build must
 * not be called from this class's own constructor.
 */
#include "editor/SettingsController.h"

#include "core/ClassRegistry.h"
#include "core/TypeIds.h"
#include "editor/Button.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        constexpr float EdgeGap = 8.0f;
        constexpr float NameSwatchRoom = 62.0f;
        constexpr float SwatchEdge = 3.0f;

        // Moves only the right edge, never left of the left one.
        void SetRight(Controller& control, float right)
        {
            // A right edge that would fall left of x0 is raised to x0, so a narrow panel gives a
            // control of zero width and not an inverted rectangle.
            Rect r = control.GetBounds();
            r.x1 = std::max(r.x0, right);
            control.SetBounds(r);
        }
    }

    SettingsController::SettingsController(Widget* parent, float x, float y, float width)
        : Controller(parent, {x, y}, {width, 0.0f})
    {}

    SettingsController::~SettingsController()
    {
        // The callable must name the same object and method as the Subscribe in MakeControl, so
        // that a control living on does not call into a destroyed panel.
        for (const auto& [property, control] : controls_)
            control->ValueChanged.Unsubscribe(MakeFunc(this, &SettingsController::OnControlChanged));
    }

    void SettingsController::Build(const Shared<Settings>& root)
    {
        if (!root)
            return;
        root_ = root->CopyRow();
        int swatches = 0;
        const glm::vec2 end = BuildControls(*root_, {Margin, Margin}, swatches);
        // The width given at construction stays; only the height is new. A null root returns
        // earlier and leaves the height at 0.
        SetSize({GetBounds().Width(), end.y});
    }

    void SettingsController::OnControlChanged(EventSender property, const Xli::Value& value)
    {
        SetSetting(PropertyId(property), value);
    }

    Controller* SettingsController::FindControl(PropertyId property) const
    {
        for (const auto& [p, control] : controls_)
            if (p == property)
                return control;
        return nullptr;
    }

    Shared<Controller> SettingsController::MakeControl(const Settings& row, glm::vec2 cursor)
    {
        if (row.GetControlTypeId() == 0)
            return nullptr;
        // An unknown type id and an object that is not a Controller both end as null here.
        // BuildControls then still lays out the row's children, starting at the row's own cursor.
        Shared<Controller> control = SharedCast<Controller>(CreateByTypeId(row.GetControlTypeId()));
        if (!control)
            return nullptr;
        control->SetPosition(cursor);
        if (row.GetSetup())
        {
            Shared<Widget> handle = control;
            row.GetSetup()(handle);
        }
        bool differs = false;
        // A label shows the value stored in its row and does not ask the subclass, so differs
        // stays false for it.
        if (row.IsLabel())
            control->SetValue(row.GetValue(), true);
        else
            control->SetValue(GetSetting(row.GetProperty(), &differs), true);
        control->SetValuesDiffer(differs);
        // The row's click action is a factory: it is called once now, and the function it returns
        // is captured and run on each click. If it returns an empty function, nothing is
        // subscribed.
        if (auto* button = dynamic_cast<Button*>(control.Get()); button && row.GetClickAction())
            if (std::function<void()> onClick = row.GetClickAction()())
                button->Clicked.Subscribe(
                    FuncL<const WindowEvent&>(this, 0, [onClick](EventSender, const WindowEvent&) { onClick(); }));
        // Subscribed after the first value: building never writes a setting.
        control->ValueChanged.SetSender(EventSender(row.GetProperty()));
        control->ValueChanged.Subscribe(MakeFunc(this, &SettingsController::OnControlChanged));
        control->SetParent(this);
        AddChild(control);
        controls_.emplace_back(row.GetProperty(), control.Get());
        return control;
    }

    // Only the right edge moves; a swatch picker goes to the column at the
    // top right instead.
    void SettingsController::ApplyWidthRule(Controller& control, int& swatches)
    {
        const float w = GetBounds().Width();
        const Rect own = control.GetBounds();
        // In a panel 350 wide, a TextField ends at 342, a NameField at 350 - 62 - 8 = 280 and a
        // FontSizeField at 175. OscValueField scales its own width instead: from x 5 and 100 wide
        // it ends at 75. MidiValueField can only shrink.
        switch (control.GetTypeId())
        {
        case TypeId::TextField:
        case TypeId::OscAddressField:
        case TypeId::OscAddressWildcardField:
        case TypeId::FileField:
        case TypeId::MidiChField:
        case TypeId::MidiCCFieldCombined:
        case TypeId::MidiNoteFieldCombined:
        case TypeId::OscMultiValueField: SetRight(control, w - EdgeGap); break;
        case TypeId::MidiValueField: SetRight(control, std::min(own.x1, w - EdgeGap)); break;
        case TypeId::NameField: SetRight(control, w - NameSwatchRoom - EdgeGap); break;
        case TypeId::OscValueField: SetRight(control, own.x0 + 0.7f * own.Width()); break;
        case TypeId::MidiCCField:
        case TypeId::MidiNoteField: SetRight(control, 0.7f * w); break;
        case TypeId::MidiChFieldCombined:
        case TypeId::FontSizeField: SetRight(control, 0.5f * w); break;
        case TypeId::SwatchPicker: {
            const glm::vec2 size = own.Size();
            // For 60 x 60 pickers the first top is 3 and the second 63; with a panel width of 350
            // they span x 287 to 347.
            const float top = SwatchEdge + float(swatches) * size.y;
            control.SetBounds(Rect(w - SwatchEdge - size.x, top, w - SwatchEdge, top + size.y));
            ++swatches;
            break;
        }
        default: break;
        }
    }

    glm::vec2 SettingsController::BuildControls(const Settings& row, glm::vec2 cursor, int& swatches)
    {
        glm::vec2 first = cursor;
        float laterX = cursor.x;
        float bottom = cursor.y;
        if (Shared<Controller> control = MakeControl(row, cursor))
        {
            // The width rule comes before the size is read, because the first child starts at the
            // adjusted right edge. A MidiCCField at x 5 in a panel 350 wide ends at 245, so its
            // first child starts there.
            ApplyWidthRule(*control, swatches);
            // A swatch picker has left the flow, so first, laterX and bottom keep the cursor's
            // values and it takes up no room.
            if (control->GetTypeId() != TypeId::SwatchPicker)
            {
                const glm::vec2 size = control->GetSize();
                first = {cursor.x + size.x, cursor.y};
                laterX = cursor.x + size.x;
                bottom = cursor.y + size.y;
            }
        }
        // One count is shared by the children of this row, so sibling pickers stack, and it starts
        // again at 0 for each row.
        int childSwatches = 0;
        const auto& children = row.GetChildren();
        for (size_t i = 0; i < children.size(); ++i)
        {
            const glm::vec2 place = i == 0 ? first : glm::vec2(laterX, bottom);
            bottom = BuildControls(*children[i], place, childSwatches).y;
        }
        return {cursor.x, bottom};
    }
}
