#pragma once
// Xli::Value: the kit's dynamic value.
//
// Kinds 0 to 8 (ValueType): Undefined, String, Integer (32-bit), Int64,
// Double, Bool, Array, Object (hashed) and OrderedObject. Floats are stored as
// Double.
//
// A Value is one counted handle: copying a Value shares the same string, array
// or object, so appending to an array through one copy is seen through every
// other copy. Assigning to a Value replaces its handle and leaves other copies
// alone.
//
// Both object kinds keep their keys in insertion order (a key that is set again
// keeps its place), so written files come out in a reproducible order; the two
// kinds differ only in their ValueType. Lookup is hashed once an object holds
// more than a few keys.
//
// Conversions (ToInt, ToInt64, ToDouble, ToFloat, ToBool): Integer, Int64,
// Double and Bool convert among themselves (double to int truncates toward zero
// and saturates at the integer's range, NaN gives 0; non-zero is true). A String converts to a number from a leading number
// ("12abc" -> 12) and to bool only from "true" or "false". Every other
// conversion throws an Xli::Exception ("Unable to convert string to int",
// "Unable to convert array to double", ...). ToString gives the JSON writer's
// text (a String unchanged, Undefined "null", containers in the writer's layout
// without the final line feed).
#include "kit/Exception.h"
#include "kit/String.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <concepts>
#include <span>
#include <string_view>
#include <utility>

namespace Xli
{
    enum class ValueType : int
    {
        Undefined = 0,
        String = 1,
        Integer = 2,
        Int64 = 3,
        Double = 4,
        Bool = 5,
        Array = 6,
        Object = 7,
        OrderedObject = 8,
    };

    // "undefined", "string", "int", "int64", "double", "bool", "array", "object".
    const char* GetTypeName(ValueType type);

    class Value;
    using ValueEntry = std::pair<String, Value>;

    namespace Detail
    {
        struct ValueNode;
        struct ObjectNode;
        struct ArrayNode;
        struct StringNode;
    }

    class Value
    {
    public:
        Value() noexcept : type_(ValueType::Undefined) { u_.i64 = 0; }
        Value(bool v) noexcept : type_(ValueType::Bool)
        {
            u_.i64 = 0;
            u_.b = v;
        }
        Value(int32_t v) noexcept : type_(ValueType::Integer)
        {
            u_.i64 = 0;
            u_.i32 = v;
        }
        Value(int64_t v) noexcept : type_(ValueType::Int64) { u_.i64 = v; }
        Value(long long v) noexcept : type_(ValueType::Int64) { u_.i64 = int64_t(v); }
        Value(uint32_t v) noexcept : type_(ValueType::Int64) { u_.i64 = int64_t(v); }
        // Wraps to the low 64 bits.
        Value(unsigned long v) noexcept : type_(ValueType::Int64) { u_.i64 = int64_t(v); }
        Value(unsigned long long v) noexcept : type_(ValueType::Int64) { u_.i64 = int64_t(v); }
        Value(double v) noexcept : type_(ValueType::Double) { u_.f64 = v; }
        Value(float v) noexcept : type_(ValueType::Double) { u_.f64 = double(v); }
        Value(const char* text);
        Value(std::string_view text);
        Value(const String& text);
        Value(String&& text);
        // Small integer types (char, short...) are Integers.
        template <std::integral T>
        requires(!std::same_as<T, bool> && sizeof(T) < sizeof(int32_t)) Value(T v)
        noexcept : Value(int32_t(v)) {}

        Value(const Value& other) noexcept;
        Value(Value&& other) noexcept : type_(other.type_), u_(other.u_)
        {
            other.type_ = ValueType::Undefined;
            other.u_.i64 = 0;
        }
        Value& operator=(const Value& other) noexcept;
        Value& operator=(Value&& other) noexcept
        {
            if (this != &other)
            {
                Release();
                type_ = other.type_;
                u_ = other.u_;
                other.type_ = ValueType::Undefined;
                other.u_.i64 = 0;
            }
            return *this;
        }
        ~Value() { Release(); }

        // New empty containers.
        static Value MakeArray();
        static Value MakeObject();
        static Value MakeOrderedObject();

        ValueType GetType() const noexcept { return type_; }
        bool IsUndefined() const noexcept { return type_ == ValueType::Undefined; }
        bool IsString() const noexcept { return type_ == ValueType::String; }
        bool IsInteger() const noexcept { return type_ == ValueType::Integer; }
        bool IsInt64() const noexcept { return type_ == ValueType::Int64; }
        bool IsDouble() const noexcept { return type_ == ValueType::Double; }
        bool IsBool() const noexcept { return type_ == ValueType::Bool; }
        // Integer, Int64 or Double.
        bool IsNumber() const noexcept;
        bool IsArray() const noexcept { return type_ == ValueType::Array; }
        // True for both object kinds.
        bool IsObject() const noexcept { return type_ == ValueType::Object || type_ == ValueType::OrderedObject; }
        bool IsOrderedObject() const noexcept { return type_ == ValueType::OrderedObject; }

        // The conversions: numbers, bools and number or "true"/"false" text
        // convert; other kinds throw "Unable to convert <kind> to <type>".
        int32_t ToInt() const;
        int64_t ToInt64() const;
        double ToDouble() const;
        float ToFloat() const;
        bool ToBool() const;
        String ToString() const;

        // The same conversions without the exception: nothing where ToX
        // would throw. For reading outside input leniently.
        std::optional<int32_t> AsInt() const;
        std::optional<int64_t> AsInt64() const;
        std::optional<double> AsDouble() const;
        std::optional<float> AsFloat() const;
        std::optional<bool> AsBool() const;

        // The bytes of a String value without a copy; throws for other kinds.
        const String& GetString() const;

        // Number of elements of an Array or entries of an Object; throws for
        // other kinds.
        int Count() const;

        // Array access. Index checks throw Xli::IndexOutOfBoundsException.
        Value& operator[](int index);
        const Value& operator[](int index) const;
        void Append(Value value);
        void Insert(int index, Value value);
        void RemoveAt(int index);
        // Array elements or object entries are removed; throws for other kinds.
        void Clear();
        std::span<Value> Items();
        std::span<const Value> Items() const;

        // Object access. operator[] on a non-const object inserts an Undefined
        // entry for a missing key; the const form throws for a missing key.
        bool ContainsKey(std::string_view key) const;
        Value& operator[](std::string_view key);
        const Value& operator[](std::string_view key) const;
        Value& operator[](const char* key) { return (*this)[std::string_view(key)]; }
        const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
        Value& operator[](const String& key) { return (*this)[std::string_view(key)]; }
        const Value& operator[](const String& key) const { return (*this)[std::string_view(key)]; }
        // Sets (inserting or replacing) an entry.
        void Set(std::string_view key, Value value);
        // The entry's value, or Undefined when the key is missing.
        Value Get(std::string_view key) const;
        bool TryGetValue(std::string_view key, Value& out) const;
        // False when the key was missing.
        bool Remove(std::string_view key);
        // Entries in key order (see above). Entry values may be assigned; keys
        // must not be changed. References and spans into an object or array
        // stay valid until the next insertion into that same container (as with
        // std::vector): write `Value v = obj["b"]; obj["a"] = v;`, not
        // `obj["a"] = obj["b"]`.
        std::span<ValueEntry> Entries();
        std::span<const ValueEntry> Entries() const;
        const String& GetKey(int index) const;
        Value& GetValue(int index);
        const Value& GetValue(int index) const;

        // Equality as the property store compares a stored value with a new one:
        // an Integer compares with the other converted to int, an Int64 with it
        // converted to int64, a Double with it converted to double, a Bool with
        // it converted to bool and a String with the other's text; a conversion
        // that fails counts as unequal. Undefined equals nothing, not even
        // Undefined. Arrays and objects are equal only when they share one
        // container. The comparison is not symmetric (Integer 1 == "1.5").
        bool operator==(const Value& other) const;

        // True when both values share one string, array or object.
        bool SharesWith(const Value& other) const noexcept;

    private:
        friend struct Detail::ValueNode;
        Value(ValueType type, Detail::ValueNode* node) noexcept : type_(type) { u_.node = node; }
        bool HoldsNode() const noexcept { return type_ == ValueType::String || type_ >= ValueType::Array; }
        void Release() noexcept
        {
            if (HoldsNode())
                ReleaseNode();
        }
        void ReleaseNode() noexcept;
        Detail::ArrayNode& ArrayRef() const;
        Detail::ObjectNode& ObjectRef() const;
        [[noreturn]] void ThrowConversion(const char* target) const;

        ValueType type_;
        union
        {
            int32_t i32;
            int64_t i64;
            double f64;
            bool b;
            Detail::ValueNode* node;
        } u_;
    };
}
