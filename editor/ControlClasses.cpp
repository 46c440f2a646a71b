/*
 * Registers thirteen panel controls for creation by type id, leaving out the text and file fields
 * and the swatch picker.
 */
#include "editor/ControlClasses.h"

#include "core/ClassRegistry.h"
#include "core/TypeIds.h"
#include "editor/Button.h"
#include "editor/CheckBox.h"
#include "editor/Label.h"
#include "editor/RadioButtons.h"
#include "editor/RadioList.h"
#include "editor/Slider.h"

namespace Vantel
{
    void RegisterEditorControlClasses()
    {
        // These class and id pairs also appear in RegisterEditorControls in ClassTable.cpp. Keep
        // both lists in step: if an id named different classes, the later call would decide which
        // one is created.
        RegisterClass<Slider>(TypeId::EditorSlider);
        RegisterClass<Label>(TypeId::EditorLabel);
        RegisterClass<CheckBox>(TypeId::CheckBox);
        RegisterClass<SizeSlider>(TypeId::SizeSlider);
        RegisterClass<PaddingSlider>(TypeId::PaddingSlider);
        RegisterClass<StepsSlider>(TypeId::StepsSlider);
        RegisterClass<Button>(TypeId::EditorButton);
        RegisterClass<FontSizeSlider>(TypeId::FontSizeSlider);
        RegisterClass<PianoSizeSlider>(TypeId::PianoSizeSlider);
        RegisterClass<DynamicLabel>(TypeId::DynamicLabel);
        RegisterClass<RadioList>(TypeId::RadioList);
        RegisterClass<MarginSlider>(TypeId::MarginSlider);
        RegisterClass<RadioButtons>(TypeId::RadioButtons);
    }
}
