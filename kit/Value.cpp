#include "kit/Value.h"

#include "kit/Json.h"
#include "kit/ValueNodes.h"

#include <cmath>
#include <limits>

namespace Xli
{
    using Detail::ArrayNode;
    using Detail::ObjectNode;
    using Detail::StringNode;
    using Detail::ValueNode;

    const char* GetTypeName(ValueType type)
    {
        switch (type)
        {
        case ValueType::Undefined: return "undefined";
        case ValueType::String: return "string";
        case ValueType::Integer: return "int";
        case ValueType::Int64: return "int64";
        case ValueType::Double: return "double";
        case ValueType::Bool: return "bool";
        case ValueType::Array: return "array";
        case ValueType::Object:
        case ValueType::OrderedObject: return "object";
        }
        return "unknown";
    }

    namespace
    {
        StringNode* NewString(String&& text)
        {
            auto* node = new StringNode;
            node->text = std::move(text);
            return node;
        }

        // Truncates toward zero and saturates; NaN gives 0.
        template <class I>
        I DoubleToInteger(double v)
        {
            if (std::isnan(v))
                return 0;
            if (v <= double(std::numeric_limits<I>::min()))
                return std::numeric_limits<I>::min();
            if (v >= double(std::numeric_limits<I>::max()))
                return std::numeric_limits<I>::max();
            return I(v);
        }
    }

    Value::Value(const char* text) : Value(String(text ? text : "")) {}
    Value::Value(std::string_view text) : Value(String(text)) {}
    Value::Value(const String& text) : Value(String(text)) {}
    Value::Value(String&& text) : type_(ValueType::String) { u_.node = NewString(std::move(text)); }

    Value::Value(const Value& other) noexcept : type_(other.type_), u_(other.u_)
    {
        if (HoldsNode())
            ValueNode::Retain(u_.node);
    }

    Value& Value::operator=(const Value& other) noexcept
    {
        // Retain the new handle before releasing the old: both may be the same.
        if (other.HoldsNode())
            ValueNode::Retain(other.u_.node);
        Release();
        type_ = other.type_;
        u_ = other.u_;
        return *this;
    }

    Value Value::MakeArray() { return Value(ValueType::Array, new ArrayNode); }
    Value Value::MakeObject() { return Value(ValueType::Object, new ObjectNode); }
    Value Value::MakeOrderedObject() { return Value(ValueType::OrderedObject, new ObjectNode); }

    bool Value::IsNumber() const noexcept
    {
        return type_ == ValueType::Integer || type_ == ValueType::Int64 || type_ == ValueType::Double;
    }

    void Value::ThrowConversion(const char* target) const
    {
        XLI_THROW(String("Unable to convert ") + GetTypeName(type_) + " to " + target);
    }

    std::optional<int32_t> Value::AsInt() const
    {
        switch (type_)
        {
        case ValueType::Integer: return u_.i32;
        case ValueType::Int64: return int32_t(uint32_t(uint64_t(u_.i64)));
        case ValueType::Double: return DoubleToInteger<int32_t>(u_.f64);
        case ValueType::Bool: return u_.b ? 1 : 0;
        case ValueType::String: {
            int32_t out;
            if (ParseInt(static_cast<StringNode*>(u_.node)->text, out))
                return out;
            break;
        }
        default: break;
        }
        return std::nullopt;
    }

    std::optional<int64_t> Value::AsInt64() const
    {
        switch (type_)
        {
        case ValueType::Integer: return u_.i32;
        case ValueType::Int64: return u_.i64;
        case ValueType::Double: return DoubleToInteger<int64_t>(u_.f64);
        case ValueType::Bool: return u_.b ? 1 : 0;
        case ValueType::String: {
            int64_t out;
            if (ParseInt64(static_cast<StringNode*>(u_.node)->text, out))
                return out;
            break;
        }
        default: break;
        }
        return std::nullopt;
    }

    std::optional<double> Value::AsDouble() const
    {
        switch (type_)
        {
        case ValueType::Integer: return u_.i32;
        case ValueType::Int64: return double(u_.i64);
        case ValueType::Double: return u_.f64;
        case ValueType::Bool: return u_.b ? 1.0 : 0.0;
        case ValueType::String: {
            double out;
            if (ParseDouble(static_cast<StringNode*>(u_.node)->text, out))
                return out;
            break;
        }
        default: break;
        }
        return std::nullopt;
    }

    std::optional<float> Value::AsFloat() const
    {
        const std::optional<double> d = AsDouble();
        if (!d)
            return std::nullopt;
        return float(*d);
    }

    std::optional<bool> Value::AsBool() const
    {
        switch (type_)
        {
        case ValueType::Integer: return u_.i32 != 0;
        case ValueType::Int64: return u_.i64 != 0;
        case ValueType::Double: return u_.f64 != 0.0;
        case ValueType::Bool: return u_.b;
        case ValueType::String: {
            const String& text = static_cast<StringNode*>(u_.node)->text;
            if (text == "true")
                return true;
            if (text == "false")
                return false;
            break;
        }
        default: break;
        }
        return std::nullopt;
    }

    int32_t Value::ToInt() const
    {
        if (const auto v = AsInt())
            return *v;
        ThrowConversion("int");
    }

    int64_t Value::ToInt64() const
    {
        if (const auto v = AsInt64())
            return *v;
        ThrowConversion("int64");
    }

    double Value::ToDouble() const
    {
        if (const auto v = AsDouble())
            return *v;
        ThrowConversion("double");
    }

    float Value::ToFloat() const
    {
        if (const auto v = AsFloat())
            return *v;
        ThrowConversion("float");
    }

    bool Value::ToBool() const
    {
        if (const auto v = AsBool())
            return *v;
        ThrowConversion("bool");
    }

    String Value::ToString() const
    {
        if (type_ == ValueType::String)
            return static_cast<StringNode*>(u_.node)->text;
        String out;
        Json::WriteTo(out, *this, 0);
        return out;
    }

    const String& Value::GetString() const
    {
        if (type_ != ValueType::String)
            ThrowConversion("string");
        return static_cast<StringNode*>(u_.node)->text;
    }

    ArrayNode& Value::ArrayRef() const
    {
        if (type_ != ValueType::Array)
            XLI_THROW(String("Value is not an array but ") + GetTypeName(type_));
        return *static_cast<ArrayNode*>(u_.node);
    }

    ObjectNode& Value::ObjectRef() const
    {
        if (!IsObject())
            XLI_THROW(String("Value is not an object but ") + GetTypeName(type_));
        return *static_cast<ObjectNode*>(u_.node);
    }

    int Value::Count() const
    {
        if (type_ == ValueType::Array)
            return int(static_cast<ArrayNode*>(u_.node)->items.size());
        return int(ObjectRef().entries.size());
    }

    Value& Value::operator[](int index)
    {
        auto& items = ArrayRef().items;
        if (index < 0 || size_t(index) >= items.size())
            XLI_THROW_TYPE(IndexOutOfBoundsException);
        return items[size_t(index)];
    }

    const Value& Value::operator[](int index) const
    {
        const auto& items = ArrayRef().items;
        if (index < 0 || size_t(index) >= items.size())
            XLI_THROW_TYPE(IndexOutOfBoundsException);
        return items[size_t(index)];
    }

    void Value::Append(Value value) { ArrayRef().items.push_back(std::move(value)); }

    void Value::Insert(int index, Value value)
    {
        auto& items = ArrayRef().items;
        if (index < 0 || size_t(index) > items.size())
            XLI_THROW_TYPE(IndexOutOfBoundsException);
        items.insert(size_t(index), std::move(value));
    }

    void Value::RemoveAt(int index)
    {
        auto& items = ArrayRef().items;
        if (index < 0 || size_t(index) >= items.size())
            XLI_THROW_TYPE(IndexOutOfBoundsException);
        items.erase(size_t(index));
    }

    void Value::Clear()
    {
        if (type_ == ValueType::Array)
            static_cast<ArrayNode*>(u_.node)->items.clear();
        else
            ObjectRef().Clear();
    }

    std::span<Value> Value::Items() { return ArrayRef().items.span(); }
    std::span<const Value> Value::Items() const { return ArrayRef().items.span(); }

    bool Value::ContainsKey(std::string_view key) const { return ObjectRef().Find(key) >= 0; }

    Value& Value::operator[](std::string_view key) { return ObjectRef().GetOrInsert(key); }

    const Value& Value::operator[](std::string_view key) const
    {
        const ObjectNode& object = ObjectRef();
        int index = object.Find(key);
        if (index < 0)
            XLI_THROW("Key not found: \"" + String(key) + "\"");
        return object.entries[size_t(index)].second;
    }

    void Value::Set(std::string_view key, Value value) { ObjectRef().Set(String(key), std::move(value)); }

    Value Value::Get(std::string_view key) const
    {
        const ObjectNode& object = ObjectRef();
        int index = object.Find(key);
        return index < 0 ? Value() : object.entries[size_t(index)].second;
    }

    bool Value::TryGetValue(std::string_view key, Value& out) const
    {
        const ObjectNode& object = ObjectRef();
        int index = object.Find(key);
        if (index < 0)
            return false;
        out = object.entries[size_t(index)].second;
        return true;
    }

    bool Value::Remove(std::string_view key) { return ObjectRef().Remove(key); }

    std::span<ValueEntry> Value::Entries() { return ObjectRef().entries.span(); }
    std::span<const ValueEntry> Value::Entries() const { return ObjectRef().entries.span(); }

    const String& Value::GetKey(int index) const
    {
        const auto& entries = ObjectRef().entries;
        if (index < 0 || size_t(index) >= entries.size())
            XLI_THROW_TYPE(IndexOutOfBoundsException);
        return entries[size_t(index)].first;
    }

    Value& Value::GetValue(int index)
    {
        auto& entries = ObjectRef().entries;
        if (index < 0 || size_t(index) >= entries.size())
            XLI_THROW_TYPE(IndexOutOfBoundsException);
        return entries[size_t(index)].second;
    }

    const Value& Value::GetValue(int index) const
    {
        const auto& entries = ObjectRef().entries;
        if (index < 0 || size_t(index) >= entries.size())
            XLI_THROW_TYPE(IndexOutOfBoundsException);
        return entries[size_t(index)].second;
    }

    bool Value::SharesWith(const Value& other) const noexcept
    {
        return HoldsNode() && other.HoldsNode() && u_.node == other.u_.node;
    }

    bool Value::operator==(const Value& other) const
    {
        // A value equals another of a kind that converts to its own kind
        // with the same result; one that does not convert is unequal.
        auto same = [](auto mine, auto theirs) { return theirs && *theirs == mine; };
        switch (type_)
        {
        case ValueType::Undefined: return false;
        case ValueType::Integer: return same(u_.i32, other.AsInt());
        case ValueType::Int64: return same(u_.i64, other.AsInt64());
        case ValueType::Double: return same(u_.f64, other.AsDouble());
        case ValueType::Bool: return same(u_.b, other.AsBool());
        case ValueType::String:
            if (other.type_ == ValueType::String)
                return GetString() == other.GetString();
            return !other.IsUndefined() && GetString() == other.ToString();
        default: return SharesWith(other);
        }
    }
}
