/*
 * Turns a value into display text, trimming the zeros of a Double.
 */
#include "controls/LabelText.h"

namespace Vantel::Editable
{
    Xli::String LabelText(const Xli::Value& value)
    {
        if (value.IsUndefined())
            return {};
        if (!value.IsDouble())
            return value.ToString();
        Xli::String text = Xli::FormatFixed(value.ToDouble(), 3);
        size_t point = text.find('.');
        if (point == Xli::String::npos)
            return text;
        size_t last = text.find_last_not_of('0');
        // For "2.000" the last non-zero character is the point; stepping past it keeps one zero,
        // "2.0".
        if (last == point)
            ++last;
        text.erase(last + 1);
        return text;
    }
}
