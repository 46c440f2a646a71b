#pragma once
// Xli::HashMap<K, V> is the kit's hash map: an alias of std::unordered_map.
// Its iteration order is unspecified; nothing may depend on it.
#include <functional>
#include <unordered_map>

namespace Xli
{
    template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
    using HashMap = std::unordered_map<K, V, Hash, Eq>;
}
