#include "controls/PlayableControls.h"

#include "controls/Dial.h"
#include "controls/Label.h"
#include "controls/Matrix.h"
#include "controls/Piano.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "core/ClassRegistry.h"
#include "core/TypeIds.h"

namespace Vantel::Editable
{
    void RegisterPlayableControlClasses()
    {
        RegisterClass<Slider>(TypeId::Slider);
        RegisterClass<Dial>(TypeId::Dial);
        RegisterClass<Pad>(TypeId::Pad);
        RegisterClass<Label>(TypeId::Label);
        RegisterClass<MatrixOfSliders>(TypeId::MatrixOfSliders);
        RegisterClass<MatrixOfButtons>(TypeId::MatrixOfButtons);
        RegisterClass<Piano>(TypeId::Piano);
    }
}
