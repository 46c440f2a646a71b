#pragma once

// The text a label shows for its value.

#include "kit/Value.h"

namespace Vantel::Editable
{
    // A Double printed with three decimals, trailing zeros removed down to one
    // digit after the point (0.5 -> "0.5", 2 -> "2.0", 0.1234 -> "0.123");
    // anything else by the value's text conversion; "" when that fails or the
    // value is undefined.
    Xli::String LabelText(const Xli::Value& value);
}
