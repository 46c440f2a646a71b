#pragma once

// Text measures the controls size and place things by, all from the text
// renderer's fonts at size 20. Without a resource registry (no fonts loaded)
// every text measures 0 and every x maps to index 0.

#include "kit/String.h"

namespace Vantel
{
    // The bold font's width when bold, else the small (regular) font's.
    float MeasureControlText(const Xli::String& text, bool bold);
    // The bold width of the first count bytes, kerned with the byte after.
    float BoldPrefixWidth(const Xli::String& text, int count);
    // The first byte index whose middle lies right of x in the bold font.
    int BoldCharIndexAtX(const Xli::String& text, float x);
}
