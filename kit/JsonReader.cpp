#include "kit/Json.h"

#include "kit/JsonScan.h"
#include "kit/ValueNodes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <iterator>
#include <span>
#include <type_traits>

namespace Xli::Detail
{
    namespace
    {
        // White space and the '/' that starts a comment.
        constexpr auto kSkipped = [] {
            auto skipped = JsonScan::kSpace;
            skipped['/'] = true;
            return skipped;
        }();

        // Powers of ten that a double holds exactly.
        constexpr auto kExactPowers = [] {
            std::array<double, 23> powers{};
            double power = 1;
            for (double& p : powers)
            {
                p = power;
                power *= 10;
            }
            return powers;
        }();
    }

    // Recursive-descent reader over the whole text; depth is bounded by MaxDepth.
    class JsonReader
    {
    public:
        explicit JsonReader(std::string_view text)
            : begin_(text.data()), p_(text.data()), end_(text.data() + text.size())
        {}

        Value ReadDocument()
        {
            SkipSpace();
            Value value = ReadValue();
            SkipSpace();
            if (p_ != end_)
                Fail(p_);
            return value;
        }

    private:
        NodePool pool_;
        const char* begin_;
        const char* p_;
        const char* end_;
        int depth_ = 0;
        std::vector<ParsedEntry> entries_;
        std::vector<Value> items_;
        std::deque<String> decodedKeys_; // keys with escapes, where entries_ sees them

        // A node with room for `count` items of its kind after it (none for
        // a string: Item char, count 0), in the
        // pool or (too large for it) on the heap; wrapped at once so that it
        // is released if anything after fails.
        template <class Node, class Item>
        Node* MakeNode(NodePool::Chain chain, ValueType type, size_t count, Value& out)
        {
            NodeBlock* block = nullptr;
            void* room = pool_.Allocate(chain, sizeof(Node) + count * sizeof(Item), block);
            Node* node = room ? new (room) Node : new Node;
            out = ValueNode::Wrap(type, node);
            if (room)
            {
                node->block = block;
                UseTail<Item>(*node, count);
            }
            return node;
        }

        template <class Item, class Node>
        static void UseTail(Node& node, size_t count)
        {
            static_assert(sizeof(Node) % alignof(Item) == 0);
            Item* tail = reinterpret_cast<Item*>(&node + 1);
            if constexpr (std::is_same_v<Item, Value>)
                node.items.UseStorage(tail, count);
            else if constexpr (std::is_same_v<Item, ValueEntry>)
                node.entries.UseStorage(tail, count);
        }

        // Line = 1 + the line feeds before the refused byte; at the end of the
        // text that is every line feed of the text.
        [[noreturn]] void Fail(const char* at) const
        {
            auto line = 1 + std::count(begin_, std::min(at, end_), '\n');
            XLI_THROW("JSON Syntax error on line " + std::to_string(line));
        }

        // Most calls find no white space or comment at all.
        void SkipSpace()
        {
            if (p_ != end_ && kSkipped[(unsigned char)*p_])
                SkipSpaceAndComments();
        }

        void SkipSpaceAndComments()
        {
            for (;;)
            {
                p_ = JsonScan::SkipSpace(p_, end_);
                if (p_ == end_ || *p_ != '/')
                    return;
                if (end_ - p_ < 2 || p_[1] != '*')
                    Fail(p_ + 1);
                const char* close = nullptr;
                for (const char* q = p_ + 2; q + 1 < end_; q++)
                    if (q[0] == '*' && q[1] == '/')
                    {
                        close = q;
                        break;
                    }
                if (!close)
                    Fail(end_);
                p_ = close + 2;
            }
        }

        void Expect(char c)
        {
            if (p_ == end_ || *p_ != c)
                Fail(p_);
            p_++;
        }

        Value ReadValue()
        {
            if (p_ == end_)
                Fail(p_);
            switch (*p_)
            {
            case '{': return ReadObject();
            case '[': return ReadArray();
            case '"': return ReadStringValue();
            case 't': ReadWord("true"); return Value(true);
            case 'f': ReadWord("false"); return Value(false);
            case 'n': ReadWord("null"); return Value();
            default: return ReadNumber();
            }
        }

        Value ReadStringValue()
        {
            Value text;
            ReadString(MakeNode<StringNode, char>(NodePool::Chain::Strings, ValueType::String, 0, text)->text);
            return text;
        }

        // An item of an array or object: strings and numbers, the most, read
        // here without the general dispatch.
        Value ReadItem()
        {
            if (p_ != end_)
            {
                if (*p_ == '"')
                    return ReadStringValue();
                if (*p_ == '-' || unsigned(*p_ - '0') < 10)
                    return ReadNumber();
            }
            return ReadValue();
        }

        void ReadWord(std::string_view word)
        {
            for (char c : word)
            {
                if (p_ == end_ || *p_ != c)
                    Fail(p_);
                p_++;
            }
        }

        void Enter()
        {
            if (++depth_ > Json::MaxDepth)
                Fail(p_);
            p_++;
            SkipSpace();
        }

        // The items of an object or array up to its closing character:
        // readItem reads one item, commas separate them.
        template <typename ReadItem>
        void ReadItems(char close, ReadItem readItem)
        {
            Enter();
            if (p_ != end_ && *p_ == close)
            {
                p_++;
                depth_--;
                return;
            }
            for (;;)
            {
                readItem();
                SkipSpace();
                if (p_ != end_ && *p_ == ',')
                {
                    p_++;
                    SkipSpace();
                    continue;
                }
                Expect(close);
                depth_--;
                return;
            }
        }

        // Entries and items are gathered on one stack for all nesting levels
        // and moved into their container once it is complete, so each
        // container is allocated once at its final size.
        Value ReadObject()
        {
            const size_t base = entries_.size();
            ReadItems('}', [&] {
                if (p_ == end_ || *p_ != '"')
                    Fail(p_);
                const std::string_view key = ReadKey();
                SkipSpace();
                Expect(':');
                SkipSpace();
                Value item = ReadItem();
                // Made in place member by member: a whole entry made on the
                // stack and copied in is read back wider than it was written.
                entries_.emplace_back(key, std::move(item));
            });
            const size_t count = entries_.size() - base;
            Value object;
            ObjectNode* node = MakeNode<ObjectNode, ValueEntry>(NodePool::Chain::Objects, ValueType::Object, count,
                                                                object);
            node->Adopt(std::span(entries_).subspan(base));
            entries_.erase(entries_.begin() + ptrdiff_t(base), entries_.end());
            return object;
        }

        Value ReadArray()
        {
            const size_t base = items_.size();
            ReadItems(']', [&] {
                Value item = ReadItem();
                items_.push_back(std::move(item));
            });
            const size_t count = items_.size() - base;
            Value array;
            ArrayNode* node = MakeNode<ArrayNode, Value>(NodePool::Chain::Arrays, ValueType::Array, count, array);
            node->items.reserve(count);
            for (size_t i = base; i < items_.size(); i++)
                node->items.emplace_back(std::move(items_[i]));
            items_.resize(base);
            return array;
        }

        static int HexDigit(char c)
        {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        }

        uint32_t ReadHex4()
        {
            uint32_t code = 0;
            for (int i = 0; i < 4; i++)
            {
                int digit = p_ == end_ ? -1 : HexDigit(*p_);
                if (digit < 0)
                    Fail(p_);
                code = code * 16 + uint32_t(digit);
                p_++;
            }
            return code;
        }

        static void AppendUtf8(String& out, uint32_t code)
        {
            if (code < 0x80)
                out += char(code);
            else if (code < 0x800)
            {
                out += char(0xc0 | (code >> 6));
                out += char(0x80 | (code & 0x3f));
            }
            else if (code < 0x10000)
            {
                out += char(0xe0 | (code >> 12));
                out += char(0x80 | ((code >> 6) & 0x3f));
                out += char(0x80 | (code & 0x3f));
            }
            else
            {
                out += char(0xf0 | (code >> 18));
                out += char(0x80 | ((code >> 12) & 0x3f));
                out += char(0x80 | ((code >> 6) & 0x3f));
                out += char(0x80 | (code & 0x3f));
            }
        }

        // A lone surrogate is kept as its own three-byte form.
        void ReadUnicodeEscape(String& out)
        {
            uint32_t code = ReadHex4();
            if (code >= 0xd800 && code < 0xdc00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u')
            {
                const char* mark = p_;
                p_ += 2;
                uint32_t low = ReadHex4();
                if (low >= 0xdc00 && low < 0xe000)
                    code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                else
                    p_ = mark;
            }
            AppendUtf8(out, code);
        }

        // A key without escapes is seen where it stands in the text.
        std::string_view ReadKey()
        {
            const char* run = p_ + 1;
            const char* stop = JsonScan::SkipPlain(run, end_);
            if (stop != end_ && *stop == '"')
            {
                p_ = stop + 1;
                return {run, size_t(stop - run)};
            }
            String& key = decodedKeys_.emplace_back();
            ReadString(key);
            return key;
        }

        void ReadString(String& out)
        {
            p_++; // the opening quote
            for (;;)
            {
                const char* run = p_;
                p_ = JsonScan::SkipPlain(p_, end_);
                out.append(run, p_);
                if (p_ == end_ || (unsigned char)*p_ < 0x20)
                    Fail(p_);
                if (*p_++ == '"')
                    return;
                if (p_ == end_)
                    Fail(p_);
                switch (*p_++)
                {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': ReadUnicodeEscape(out); break;
                default: Fail(p_ - 1);
                }
            }
        }

        static bool IsDigit(const char* p, const char* end) { return p != end && unsigned(*p - '0') < 10; }

        // Steps over one or more digits; fails where there is none.
        void SkipDigits()
        {
            if (!IsDigit(p_, end_))
                Fail(p_);
            while (IsDigit(p_, end_))
                p_++;
        }

        // Integers keep their low 32 bits; a fraction or exponent makes a Double.
        Value ReadNumber()
        {
            const char* start = p_;
            bool negative = false;
            if (*p_ == '-')
            {
                negative = true;
                p_++;
            }
            if (!IsDigit(p_, end_))
                Fail(p_);
            uint64_t digits = 0; // all digits read, modulo 2^64
            const char* first = p_;
            while (IsDigit(p_, end_))
                digits = digits * 10u + uint64_t(*p_++ - '0');
            const char* fraction = p_;
            if (p_ != end_ && *p_ == '.')
            {
                fraction = ++p_;
                if (!IsDigit(p_, end_))
                    Fail(p_);
                while (IsDigit(p_, end_))
                    digits = digits * 10u + uint64_t(*p_++ - '0');
            }
            const bool exponent = p_ != end_ && (*p_ == 'e' || *p_ == 'E');
            if (!exponent && fraction == p_)
            {
                const uint32_t low = uint32_t(digits);
                return Value(int32_t(negative ? 0u - low : low));
            }
            if (exponent)
            {
                p_++;
                if (p_ != end_ && (*p_ == '+' || *p_ == '-'))
                    p_++;
                SkipDigits();
            }
            else
            {
                // At most 19 digits fit exactly, and with at most 2^53 as digits
                // and 22 decimals both the digits and the power of ten are exact
                // doubles, so one division rounds as the full conversion does.
                const size_t decimals = size_t(p_ - fraction);
                if (p_ - first - 1 <= 19 && digits <= (uint64_t(1) << 53) && decimals < kExactPowers.size())
                {
                    const double value = double(digits) / kExactPowers[decimals];
                    return Value(negative ? -value : value);
                }
            }
            double value = 0;
            auto result = std::from_chars(start, p_, value);
            if (result.ec == std::errc::result_out_of_range)
            {
                // Too large becomes infinite (written back as 0.0), too small zero.
                const char* e = std::find_if(start, p_, [](char c) { return c == 'e' || c == 'E'; });
                bool tiny = e != p_ && e[1] == '-';
                value = tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
            }
            return Value(value);
        }
    };
}

namespace Xli::Json
{
    Value Parse(std::string_view text) { return Detail::JsonReader(text).ReadDocument(); }
}
