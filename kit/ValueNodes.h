#pragma once
// Heap parts of Xli::Value: counted strings, arrays and objects. Private to the kit.
//
// A node is made either on its own on the heap (block null) or, by the JSON
// reader, in a block of a NodePool (see NodePool.h).
#include "kit/NodePool.h"
#include "kit/NodeVector.h"
#include "kit/Value.h"

#include <atomic>
#include <span>
#include <string_view>
#include <vector>

namespace Xli::Detail
{
    struct ValueNode
    {
        std::atomic<int32_t> refs{1};
        NodeBlock* block = nullptr; // the pool block the node lives in, or null on the heap

        static void Retain(ValueNode* node) noexcept { node->refs.fetch_add(1, std::memory_order_relaxed); }
        // Destroys the node (as the kind given) when the last handle goes.
        static void Release(ValueType type, ValueNode* node) noexcept;
        // Release within the release of a container: the value is left
        // Undefined and pooled nodes' blocks are counted into `releases`.
        static void Release(Value& value, BlockReleases& releases) noexcept;
        static Value Wrap(ValueType type, ValueNode* node) noexcept { return Value(type, node); }
    };

    struct StringNode : ValueNode
    {
        String text;
    };

    struct ArrayNode : ValueNode
    {
        NodeVector<Value> items;
    };

    // An object entry as the reader gathers it: the key still where it was
    // read (in the text, or decoded by the reader).
    struct ParsedEntry
    {
        ParsedEntry(std::string_view key, Value&& value) noexcept : key(key), value(std::move(value)) {}

        std::string_view key;
        Value value;
    };

    // Entries in insertion order, with an open-addressing index of entry
    // numbers that is built only once the object outgrows a linear search.
    struct ObjectNode : ValueNode
    {
        NodeVector<ValueEntry> entries;
        std::vector<uint32_t> slots; // 0 empty, else entry index + 1; size a power of two

        int Find(std::string_view key) const;
        // The value under the key, inserting an Undefined entry when missing.
        Value& GetOrInsert(std::string_view key);
        void Set(String&& key, Value&& value);
        // Sets every entry in order (a repeated key keeps its first place and
        // its last value), with room for all made at once.
        void Adopt(std::span<ParsedEntry> entries);
        bool Remove(std::string_view key);
        void Clear();

    private:
        static constexpr size_t LinearLimit = 16;
        template <class Key>
        void Append(Key&& key, Value&& value);
        void IndexEntry(uint32_t index);
        void Rebuild();
        // An empty index with room for the given number of entries.
        void SizeIndex(size_t count);
    };
}
