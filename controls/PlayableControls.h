#pragma once

// Registers the playable controls of this folder under their type ids:
// slider 321, dial 322, XY pad 323, label 324, slider matrix 325, button
// matrix 326 and piano 330. Safe to call again.

namespace Vantel::Editable
{
    void RegisterPlayableControlClasses();
}
