#pragma once
// JSON text for Xli::Value.
//
// Reading: "/* */" comments are skipped wherever white space may stand; raw
// control bytes inside strings are refused; an integer becomes an Integer of
// its low 32 bits; a number with a fraction or an exponent a Double; null
// Undefined; every object a hashed Object; \u escapes (surrogate pairs joined)
// become UTF-8; bytes 0x80 and above pass unchanged. At most 19 levels of
// arrays and objects nest. A syntax error throws an Xli::Exception whose
// message is "JSON Syntax error on line N", N being 1 plus the line feeds
// before the refused byte (or in the whole text when it ends too early).
//
// Writing: one tab per indentation level; non-empty objects one entry per
// line ("key": value); arrays on one line with ", " between elements, except
// that an object inside an array begins on a new line at the array's
// indentation and such an array closes with "]" on a line of its own. Strings
// escape \t \n \r \" \\ and write the other bytes below 0x20 as \u00XX; all
// other bytes pass unchanged. Integers as "%d"/"%lld", doubles as "%lf" with
// trailing zeros removed down to one decimal, NaN and infinities "0.0",
// Undefined "null". The text ends with a line feed. Numbers never follow the
// process locale.
#include "kit/String.h"
#include "kit/Value.h"

#include <string_view>

namespace Xli
{
    namespace Json
    {
        inline constexpr int MaxDepth = 19;

        Value Parse(std::string_view text);
        String Write(const Value& value);
        // Appends the writer's text of the value, without the final line feed,
        // at the given indentation level.
        void WriteTo(String& out, const Value& value, int indent = 0);
    }
}
