#include "kit/ValueNodes.h"

#include <functional>

namespace Xli::Detail
{
    namespace
    {
        // A count of 1 is the releasing handle's alone: no other handle
        // exists that could be copied meanwhile, so the node goes without the
        // atomic decrement.
        bool Unshare(ValueNode* node) noexcept
        {
            return node->refs.load(std::memory_order_acquire) == 1 ||
                   node->refs.fetch_sub(1, std::memory_order_acq_rel) == 1;
        }

        template <class Node>
        void Free(Node* node, BlockReleases& releases) noexcept
        {
            NodeBlock* block = node->block;
            if (!block)
            {
                delete node;
                return;
            }
            node->~Node();
            releases.Add(block);
        }

        // The items go through the same releases, each left Undefined for
        // its own destructor, in one pass.
        void Destroy(ValueType type, ValueNode* node, BlockReleases& releases) noexcept
        {
            switch (type)
            {
            case ValueType::String: Free(static_cast<StringNode*>(node), releases); break;
            case ValueType::Array: {
                auto* array = static_cast<ArrayNode*>(node);
                array->items.clear([&](Value& item) { ValueNode::Release(item, releases); });
                Free(array, releases);
                break;
            }
            default: {
                auto* object = static_cast<ObjectNode*>(node);
                object->entries.clear([&](ValueEntry& entry) { ValueNode::Release(entry.second, releases); });
                Free(object, releases);
                break;
            }
            }
        }
    }

    void ValueNode::Release(ValueType type, ValueNode* node) noexcept
    {
        if (!Unshare(node))
            return;
        BlockReleases releases;
        Destroy(type, node, releases);
    }

    void ValueNode::Release(Value& value, BlockReleases& releases) noexcept
    {
        if (!value.HoldsNode())
            return;
        const ValueType type = value.type_;
        value.type_ = ValueType::Undefined;
        if (Unshare(value.u_.node))
            Destroy(type, value.u_.node, releases);
    }

    namespace
    {
        size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }
    }

    template <class Key>
    void ObjectNode::Append(Key&& key, Value&& value)
    {
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                             std::forward_as_tuple(std::move(value)));
        // Keep the index at most half full; none while a linear search will do.
        if (!slots.empty() && entries.size() * 2 <= slots.size())
            IndexEntry(uint32_t(entries.size() - 1));
        else if (entries.size() > LinearLimit)
            Rebuild();
    }

    int ObjectNode::Find(std::string_view key) const
    {
        if (slots.empty())
        {
            for (size_t i = 0; i < entries.size(); i++)
                if (entries[i].first == key)
                    return int(i);
            return -1;
        }
        size_t mask = slots.size() - 1;
        for (size_t i = HashKey(key) & mask;; i = (i + 1) & mask)
        {
            uint32_t slot = slots[i];
            if (slot == 0)
                return -1;
            if (entries[slot - 1].first == key)
                return int(slot - 1);
        }
    }

    Value& ObjectNode::GetOrInsert(std::string_view key)
    {
        int index = Find(key);
        if (index >= 0)
            return entries[size_t(index)].second;
        Append(String(key), Value());
        return entries.back().second;
    }

    void ObjectNode::Set(String&& key, Value&& value)
    {
        int index = Find(key);
        if (index >= 0)
            entries[size_t(index)].second = std::move(value);
        else
            Append(std::move(key), std::move(value));
    }

    bool ObjectNode::Remove(std::string_view key)
    {
        int index = Find(key);
        if (index < 0)
            return false;
        entries.erase(size_t(index));
        Rebuild();
        return true;
    }

    void ObjectNode::Clear()
    {
        entries.clear();
        slots.clear();
    }

    namespace
    {
        // A bit for the key's length and end bytes: keys with different bits differ.
        uint64_t KeySignature(std::string_view key)
        {
            if (key.empty())
                return 1;
            return uint64_t(1) << ((key.size() * 7 + uint8_t(key.front()) * 3 + uint8_t(key.back())) & 63);
        }
    }

    void ObjectNode::Adopt(std::span<ParsedEntry> adopted)
    {
        entries.reserve(entries.size() + adopted.size());
        // Into an empty object, keys whose signatures all differ cannot
        // repeat: they are appended without a search and indexed once.
        if (entries.empty())
        {
            uint64_t seen = 0;
            bool maybeRepeated = false;
            for (const ParsedEntry& entry : adopted)
            {
                const uint64_t bit = KeySignature(entry.key);
                maybeRepeated |= (seen & bit) != 0;
                seen |= bit;
            }
            if (!maybeRepeated)
            {
                for (ParsedEntry& entry : adopted)
                    entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(entry.key),
                                         std::forward_as_tuple(std::move(entry.value)));
                Rebuild();
                return;
            }
        }
        if (entries.size() + adopted.size() > LinearLimit && slots.empty())
        {
            SizeIndex(entries.size() + adopted.size());
            for (uint32_t i = 0; i < entries.size(); i++)
                IndexEntry(i);
        }
        // A key whose signature no earlier key shares cannot repeat one: it
        // is appended without a search.
        const bool fresh = entries.empty();
        uint64_t seen = 0;
        for (ParsedEntry& entry : adopted)
        {
            const uint64_t bit = KeySignature(entry.key);
            if (fresh && !(seen & bit))
                Append(entry.key, std::move(entry.value));
            else
                Set(String(entry.key), std::move(entry.value));
            seen |= bit;
        }
    }

    void ObjectNode::IndexEntry(uint32_t index)
    {
        size_t mask = slots.size() - 1;
        size_t i = HashKey(entries[index].first) & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = index + 1;
    }

    void ObjectNode::Rebuild()
    {
        slots.clear();
        if (entries.size() <= LinearLimit)
            return;
        SizeIndex(entries.size());
        for (uint32_t i = 0; i < entries.size(); i++)
            IndexEntry(i);
    }

    void ObjectNode::SizeIndex(size_t count)
    {
        size_t size = 32;
        while (size < count * 4)
            size *= 2;
        slots.assign(size, 0);
    }
}

namespace Xli
{
    // Beside ValueNode::Release, so that it is one call from a handle.
    void Value::ReleaseNode() noexcept { Detail::ValueNode::Release(type_, u_.node); }
}
