/*
 * Fills the class registry, which pairs type ids with the classes to create for them, in four
 * groups: the model, the placeable widgets, the transitions and the property panel's controls.
 * RegisterClasses is the one entry point and runs the groups in turn. No state is kept here;
 * everything goes into the registry, so this has to run before anything is created by its id.
 */
#include "editor/ClassTable.h"

#include "controls/Button.h"
#include "controls/Container.h"
#include "controls/Dial.h"
#include "controls/GLSLSandbox.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Matrix.h"
#include "controls/NDI.h"
#include "controls/Piano.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "core/ClassRegistry.h"
#include "core/Palette.h"
#include "core/TypeIds.h"
#include "editor/Button.h"
#include "editor/CheckBox.h"
#include "editor/FileField.h"
#include "editor/Label.h"
#include "editor/RadioButtons.h"
#include "editor/RadioList.h"
#include "editor/Slider.h"
#include "editor/SwatchPicker.h"
#include "editor/TextField.h"
#include "widgets/Project.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"
#include "widgets/WorkSpaceTransition.h"

namespace Vantel
{
    namespace
    {
        void RegisterModelClasses()
        {
            // The project goes through a function of its own, while the other three model classes
            // use the plain template.
            RegisterProjectClass();
            RegisterClass<Palette>(TypeId::Palette);
            RegisterClass<WorkSpaceManager>(TypeId::WorkSpaceManager);
            RegisterClass<WorkSpace>(TypeId::WorkSpace);
        }

        // The widget palette lists these in this order.
        void RegisterWidgets()
        {
            // The Editable qualifier matters: Button, Slider and Label also exist directly in
            // Vantel as editor controls. Without it the name would still compile but would bind
            // the id to the editor's class, so TypeId::Button would create a panel button in place
            // of a placeable one.
            RegisterClass<Editable::Button>(TypeId::Button);
            RegisterClass<Editable::Slider>(TypeId::Slider);
            RegisterClass<Editable::Dial>(TypeId::Dial);
            RegisterClass<Editable::Pad>(TypeId::Pad);
            RegisterClass<Editable::Label>(TypeId::Label);
            RegisterClass<Editable::MatrixOfSliders>(TypeId::MatrixOfSliders);
            RegisterClass<Editable::MatrixOfButtons>(TypeId::MatrixOfButtons);
            RegisterClass<Editable::Container>(TypeId::Container);
            RegisterClass<Editable::Image>(TypeId::Image);
            RegisterClass<Editable::GLSLSandbox>(TypeId::GLSLSandbox);
            RegisterClass<Editable::Piano>(TypeId::Piano);
            RegisterClass<Editable::NDI>(TypeId::NDI);
        }

        void RegisterTransitions()
        {
            // A transition needs two entries: the class under its id, and a name that leads to
            // that id. Keep the pairs together when adding one, since a name whose id has no class
            // leads to nothing that can be created. The name need not resemble the class: "1995"
            // selects Hackers.
            RegisterClass<SimpleTransition>(TypeId::SimpleTransition);
            RegisterTransition("INSTANT", TypeId::SimpleTransition);
            RegisterClass<Construct>(TypeId::Construct);
            RegisterTransition("CONSTRUCT", TypeId::Construct);
            RegisterClass<Hackers>(TypeId::Hackers);
            RegisterTransition("1995", TypeId::Hackers);
        }

        // The property panel's controls, created by the ids of settings rows:
        // 500 to 529 in id order.
        void RegisterEditorControls()
        {
            // Unqualified names here mean the editor's own classes. Where a placeable widget has
            // the same class name, the id carries the Editor prefix instead: Slider goes under
            // EditorSlider, Label under EditorLabel and Button under EditorButton. A settings row
            // finds its control by id alone, so a new kind of control needs its line here before a
            // row can name it.
            RegisterClass<Slider>(TypeId::EditorSlider);
            RegisterClass<TextField>(TypeId::TextField);
            RegisterClass<Label>(TypeId::EditorLabel);
            RegisterClass<CheckBox>(TypeId::CheckBox);
            RegisterClass<SwatchPicker>(TypeId::SwatchPicker);
            RegisterClass<SizeSlider>(TypeId::SizeSlider);
            RegisterClass<PaddingSlider>(TypeId::PaddingSlider);
            RegisterClass<OscAddressField>(TypeId::OscAddressField);
            RegisterClass<StepsSlider>(TypeId::StepsSlider);
            RegisterClass<Button>(TypeId::EditorButton);
            RegisterClass<FileField>(TypeId::FileField);
            RegisterClass<FontSizeSlider>(TypeId::FontSizeSlider);
            RegisterClass<PianoSizeSlider>(TypeId::PianoSizeSlider);
            RegisterClass<DynamicLabel>(TypeId::DynamicLabel);
            RegisterClass<RadioList>(TypeId::RadioList);
            RegisterClass<MarginSlider>(TypeId::MarginSlider);
            RegisterClass<OscValueField>(TypeId::OscValueField);
            RegisterClass<NameField>(TypeId::NameField);
            RegisterClass<MidiChField>(TypeId::MidiChField);
            RegisterClass<MidiChFieldCombined>(TypeId::MidiChFieldCombined);
            RegisterClass<MidiCCField>(TypeId::MidiCCField);
            RegisterClass<MidiCCFieldCombined>(TypeId::MidiCCFieldCombined);
            RegisterClass<MidiNoteField>(TypeId::MidiNoteField);
            RegisterClass<MidiNoteFieldCombined>(TypeId::MidiNoteFieldCombined);
            RegisterClass<MidiValueField>(TypeId::MidiValueField);
            RegisterClass<FontSizeField>(TypeId::FontSizeField);
            RegisterClass<OscAddressWildcardField>(TypeId::OscAddressWildcardField);
            RegisterClass<RadioButtons>(TypeId::RadioButtons);
            RegisterClass<FloatField>(TypeId::FloatField);
            RegisterClass<OscMultiValueField>(TypeId::OscMultiValueField);
        }
    }

    void RegisterClasses()
    {
        RegisterModelClasses();
        RegisterWidgets();
        RegisterTransitions();
        RegisterEditorControls();
    }
}
