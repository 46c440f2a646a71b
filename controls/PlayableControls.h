#pragma once

// Registers the playable controls of this folder under their type ids:
// slider 321, dial 322, XY pad 323, label 324, slider matrix 325, button
// matrix 326 and piano 330. Safe to call again.

#include "render/ShaderContract.h"

#include <vector>

namespace Vantel::Editable
{
    void RegisterPlayableControlClasses();

    // What the slider, dial, XY pad and label draws set on their programs.
    const std::vector<ShaderUse>& PlayableControlShaderUses();
}
