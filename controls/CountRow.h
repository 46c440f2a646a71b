#pragma once

// The count rows of the piano and the matrices (KEYS, COLUMNS, ROWS): a
// caption, under it a slider for the count, and under the slider a label
// that shows the count and follows the slider while it moves. The widget
// keeps the two controls the property panel made for its last rows.

#include "core/Settings.h"
#include "widgets/Widget.h"

namespace Vantel::Editable
{
    struct CountControls
    {
        Shared<Widget> slider;
        Shared<Widget> label;
    };

    // `keep` belongs to the widget whose rows these are; the set-up callbacks
    // run only while the panel builds those rows, when the widget is alive.
    void AddCountRow(Settings& settings, const Xli::String& caption, int sliderTypeId, PropertyId property,
                     CountControls& keep);
}
