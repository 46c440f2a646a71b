#pragma once
// Builds OSC datagrams byte by byte for tests, so fixtures show exactly what
// goes on the wire (including broken ones).

#include "kit/Value.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace OscBytes
{

    inline std::string Pad(std::string s)
    {
        while (s.size() % 4)
            s += '\0';
        return s;
    }

    // An OSC string: the text, a zero byte, then zero padding to four bytes.
    inline std::string Str(std::string_view text)
    {
        std::string s(text);
        s += '\0';
        return Pad(s);
    }

    inline std::string U32(uint32_t v)
    {
        const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return std::string(b, 4);
    }

    inline std::string U64(uint64_t v) { return U32(uint32_t(v >> 32)) + U32(uint32_t(v)); }

    inline std::string F32(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        return U32(v);
    }

    inline std::string F64(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        return U64(v);
    }

    // A message: address, type tags (with the leading ','), argument bytes.
    inline std::string Message(std::string_view address, std::string_view tags, std::string_view args = {})
    {
        return Str(address) + Str(tags) + std::string(args);
    }

    // A bundle with the "immediate" time tag holding the given elements.
    inline std::string Bundle(std::initializer_list<std::string> elements, uint64_t timeTag = 1)
    {
        std::string s = Str("#bundle") + U64(timeTag);
        for (const std::string& e : elements)
            s += U32(uint32_t(e.size())) + e;
        return s;
    }

    // A short text form of a decoded value: kind letter, ':', value.
    inline std::string Describe(const Xli::Value& v)
    {
        char number[64];
        switch (v.GetType())
        {
        case Xli::ValueType::Integer: return "i:" + std::to_string(v.ToInt());
        case Xli::ValueType::Int64: return "h:" + std::to_string(v.ToInt64());
        case Xli::ValueType::Double:
            std::snprintf(number, sizeof number, "%.9g", v.ToDouble());
            return std::string("d:") + number;
        case Xli::ValueType::Bool: return v.ToBool() ? "b:true" : "b:false";
        case Xli::ValueType::String: return "s:" + v.GetString();
        default: return "?";
        }
    }

} // namespace OscBytes
