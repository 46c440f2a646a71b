/*
 * Builds a caption, slider and count label in a chain, and records the controls in the caller's
 * CountControls as the panel creates them, so the label can be tied to its slider.
 */
#include "controls/CountRow.h"

#include "widgets/EditableWidget.h"

namespace Vantel::Editable
{
    void AddCountRow(Settings& settings, const Xli::String& caption, int sliderTypeId, PropertyId property,
                     CountControls& keep)
    {
        CountControls* controls = &keep;
        Shared<Settings> slider = Settings::Add(*Settings::AddLabel(settings, caption), sliderTypeId, property,
                                                Xli::Value(), [controls](Shared<Widget>& control) {
                                                    controls->slider = control;
                                                    // Forgets the label of earlier rows. The slider's
                                                    // callback has to run before the label's, or the
                                                    // label would follow an old slider and then be
                                                    // dropped here.
                                                    controls->label = nullptr;
                                                });
        Settings::AddDynamicLabel(*slider, property, [controls](Shared<Widget>& control) {
            controls->label = control;
            if (auto* follower = dynamic_cast<FollowingControl*>(control.Get()); follower && controls->slider)
                follower->Follow(*controls->slider);
        });
    }
}
