/*
 * Turns a Value tree into JSON text by appending to one String that is passed down through the
 * calls. Write starts WriteTo at level 0, and WriteTo picks the form by type; WriteObject and
 * WriteArray call it again for their children, so the recursion is as deep as the nesting. Objects
 * raise the indentation by one tab for their members, while arrays pass their own level on
 * unchanged.
 */
#include "kit/Json.h"

#include "kit/JsonScan.h"

#include <array>
#include <charconv>

namespace Xli::Json
{
    namespace
    {
        void Indent(String& out, int level) { out.append(size_t(level), '\t'); }

        // Copies whole runs of plain bytes and escapes the single byte that ends each run. Bytes
        // from 0x80 up count as plain, so UTF-8 text goes out unchanged.
        void WriteString(String& out, std::string_view text)
        {
            static const char hex[] = "0123456789abcdef";
            out += '"';
            const char* p = text.data();
            const char* end = p + text.size();
            for (;;)
            {
                const char* run = p;
                p = Detail::JsonScan::SkipPlain(p, end);
                out.append(run, p);
                if (p == end)
                    break;
                const unsigned char c = (unsigned char)*p++;
                switch (c)
                {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\t': out += "\\t"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                default:
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                    break;
                }
            }
            out += '"';
        }

        template <class I>
        void WriteInteger(String& out, I value)
        {
            // The longest 64-bit value, with its sign, takes 20 characters, so to_chars cannot run
            // out of room.
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            out.append(buffer, result.ptr);
        }

        void WriteObject(String& out, const Value& value, int indent)
        {
            auto entries = value.Entries();
            if (entries.empty())
            {
                out += "{}";
                return;
            }
            out += "{\n";
            bool first = true;
            for (const auto& [key, item] : entries)
            {
                if (!first)
                    out += ",\n";
                first = false;
                Indent(out, indent + 1);
                WriteString(out, key);
                out += ": ";
                WriteTo(out, item, indent + 1);
            }
            out += '\n';
            Indent(out, indent);
            out += '}';
        }

        // Scalars and nested arrays stay on the line, as in [1, 2]. An object starts on a new line
        // at the array's own level, and once there was one the closing bracket gets its own line
        // too.
        void WriteArray(String& out, const Value& value, int indent)
        {
            out += '[';
            bool heldObject = false;
            bool first = true;
            for (const Value& item : value.Items())
            {
                if (!first)
                    out += ',';
                if (item.IsObject())
                {
                    out += '\n';
                    Indent(out, indent);
                    heldObject = true;
                }
                else if (!first)
                {
                    out += ' ';
                }
                first = false;
                WriteTo(out, item, indent);
            }
            if (heldObject)
            {
                out += '\n';
                Indent(out, indent);
            }
            out += ']';
        }
    }

    void WriteTo(String& out, const Value& value, int indent)
    {
        switch (value.GetType())
        {
        // JSON has no undefined, so it is written as null and reads back as such.
        case ValueType::Undefined: out += "null"; break;
        case ValueType::String: WriteString(out, value.GetString()); break;
        case ValueType::Integer: WriteInteger(out, value.ToInt()); break;
        case ValueType::Int64: WriteInteger(out, value.ToInt64()); break;
        case ValueType::Double: AppendDouble(out, value.ToDouble()); break;
        case ValueType::Bool: out += value.ToBool() ? "true" : "false"; break;
        case ValueType::Array: WriteArray(out, value, indent); break;
        case ValueType::Object:
        case ValueType::OrderedObject: WriteObject(out, value, indent); break;
        }
    }

    String Write(const Value& value)
    {
        String out;
        WriteTo(out, value, 0);
        out += '\n';
        return out;
    }
}
