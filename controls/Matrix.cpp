/*
 * Gives both matrices their type ids and adds radio behaviour to the button matrix, where a cell
 * going on makes OnCellChanged turn the others off.
 */
#include "controls/Matrix.h"

#include "core/TypeIds.h"

namespace Vantel::Editable
{
    int MatrixOfSliders::GetTypeId() const { return TypeId::MatrixOfSliders; }

    MatrixOfButtons::MatrixOfButtons() { SetProperty(Property::RadioMode, Xli::Value(0.0), ChangeSource::Local); }

    int MatrixOfButtons::GetTypeId() const { return TypeId::MatrixOfButtons; }

    MatrixAddressMode MatrixOfButtons::GetAddressMode() const
    {
        Xli::Value v;
        if (!TryGetValue(Property::SingleOscAddress, v))
            return MatrixAddressMode::PerCell;
        return v.AsBool().value_or(true) ? MatrixAddressMode::Single : MatrixAddressMode::PerCell;
    }

    void MatrixOfButtons::OnCellChanged(EventSender sender, const Xli::Value& value)
    {
        // Cells going off stop here, so the changes caused by TurnOff below start no further
        // round.
        if (!value.AsBool().value_or(false) || !ReadBool(*this, Property::RadioMode))
            return;
        // On a shared address the number of the cell that is on already tells the receiver
        // everything, so the others go off without sending.
        bool send = GetAddressMode() != MatrixAddressMode::Single;
        ForEachCell([&](Cell& cell) {
            // The sender is identified by the address of its ValueChanged event.
            if (reinterpret_cast<EventSender>(&cell.ValueChanged) != sender)
                cell.TurnOff(send);
        });
    }

    Shared<Settings> MatrixOfButtons::ExposeSettings()
    {
        Shared<Settings> settings = MatrixOfWidgets::ExposeSettings();
        Settings::AddLabel(*Settings::AddCheckBox(*settings, Property::RadioMode), "RADIO MODE");
        return settings;
    }
}
