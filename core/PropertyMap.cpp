/*
 * Keeps properties in a vector sorted by id, so lookups and insertions both start from the same
 * binary search.
 */
#include "core/PropertyMap.h"

#include <algorithm>

namespace Vantel
{
    // Gives the first entry whose id is not less than the one sought, which may be a different id
    // or the end, so callers must test both.
    std::vector<PropertyMap::Entry>::const_iterator PropertyMap::LowerBound(PropertyId id) const
    {
        return std::lower_bound(entries_.begin(), entries_.end(), id,
                                [](const Entry& e, PropertyId key) { return e.first < key; });
    }

    const Xli::Value* PropertyMap::Find(PropertyId id) const
    {
        auto it = LowerBound(id);
        return (it != entries_.end() && it->first == id) ? &it->second : nullptr;
    }

    bool PropertyMap::TryGetValue(PropertyId id, Xli::Value& out) const
    {
        const Xli::Value* v = Find(id);
        if (!v)
            return false;
        out = *v;
        return true;
    }

    bool PropertyMap::ContainsKey(PropertyId id) const { return Find(id) != nullptr; }

    // With ids 10 and 30 stored, setting 20 lands on 30 and inserts before it, keeping the order
    // the search relies on. An insertion can move entries, so pointers from Find do not outlast
    // it.
    void PropertyMap::Set(PropertyId id, Xli::Value value)
    {
        auto it = entries_.begin() + (LowerBound(id) - entries_.cbegin());
        if (it != entries_.end() && it->first == id)
            it->second = std::move(value);
        else
            entries_.insert(it, Entry(id, std::move(value)));
    }
}
