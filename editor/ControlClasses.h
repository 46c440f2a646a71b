#pragma once

// Registers the editor's controls under their type ids, so that a settings
// row can name the control it needs: sliders 500, 505, 506, 508, 511, 512,
// 515, the label 502, the check box 503, the button 509, the dynamic label
// 513, the radio list 514 and the radio buttons 527. Safe to call again.

namespace Vantel
{
    void RegisterEditorControlClasses();
}
