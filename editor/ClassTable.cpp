#include "editor/ClassTable.h"

#include "controls/Button.h"
#include "controls/Container.h"
#include "controls/Dial.h"
#include "controls/Label.h"
#include "controls/Matrix.h"
#include "controls/Piano.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "core/ClassRegistry.h"
#include "core/Palette.h"
#include "core/TypeIds.h"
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
            RegisterProjectClass();
            RegisterClass<Palette>(TypeId::Palette);
            RegisterClass<WorkSpaceManager>(TypeId::WorkSpaceManager);
            RegisterClass<WorkSpace>(TypeId::WorkSpace);
        }

        // The widget palette lists these in this order. Image (328), shader
        // view (329) and network video (331) take their places once built.
        void RegisterWidgets()
        {
            using namespace Editable;
            RegisterClass<Button>(TypeId::Button);
            RegisterClass<Slider>(TypeId::Slider);
            RegisterClass<Dial>(TypeId::Dial);
            RegisterClass<Pad>(TypeId::Pad);
            RegisterClass<Label>(TypeId::Label);
            RegisterClass<MatrixOfSliders>(TypeId::MatrixOfSliders);
            RegisterClass<MatrixOfButtons>(TypeId::MatrixOfButtons);
            RegisterClass<Container>(TypeId::Container);
            RegisterClass<Piano>(TypeId::Piano);
        }

        void RegisterTransitions()
        {
            RegisterClass<SimpleTransition>(TypeId::SimpleTransition);
            RegisterTransition("INSTANT", TypeId::SimpleTransition);
            RegisterClass<Construct>(TypeId::Construct);
            RegisterTransition("CONSTRUCT", TypeId::Construct);
            RegisterClass<Hackers>(TypeId::Hackers);
            RegisterTransition("1995", TypeId::Hackers);
        }

        // The property panel's controls, created by the ids of settings rows:
        // 500 to 529 in id order.
        void RegisterEditorControls() {}
    }

    void RegisterClasses()
    {
        RegisterModelClasses();
        RegisterWidgets();
        RegisterTransitions();
        RegisterEditorControls();
    }
}
