#pragma once

// The programs and uniforms the playable controls of this folder (slider,
// dial, XY pad, label) draw with.

#include "render/ShaderContract.h"

#include <vector>

namespace Vantel::Editable
{
    // What the slider, dial, XY pad and label draws set on their programs.
    const std::vector<ShaderUse>& PlayableControlShaderUses();
}
