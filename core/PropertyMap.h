#pragma once

// The property store of a serializable object: property id to value. Entries
// are kept in ascending id order, so saves and loads are reproducible. The
// store never removes entries.

#include "core/Property.h"
#include "kit/Value.h"

#include <utility>
#include <vector>

namespace Vantel
{
    class PropertyMap
    {
    public:
        using Entry = std::pair<PropertyId, Xli::Value>;

        // True and the value (shared with the store) when present.
        bool TryGetValue(PropertyId id, Xli::Value& out) const;
        bool ContainsKey(PropertyId id) const;
        // Pointer to the stored value, or null.
        const Xli::Value* Find(PropertyId id) const;
        // Stores (inserting or replacing) a value.
        void Set(PropertyId id, Xli::Value value);

        int Count() const { return static_cast<int>(entries_.size()); }
        const std::vector<Entry>& Entries() const { return entries_; }

    private:
        std::vector<Entry>::const_iterator LowerBound(PropertyId id) const;

        std::vector<Entry> entries_;
    };
}
