#pragma once

#include <utility>
#include <vector>

namespace Corvane::Core {

/// An ordered list of key-value pairs in which keys may repeat.
template <class Key, class Value> class KeyValueList : public std::vector<std::pair<Key, Value>>
{
public:
    using std::vector<std::pair<Key, Value>>::vector;

    void Add(Key key, Value value) { this->emplace_back(std::move(key), std::move(value)); }
};

} // namespace Corvane::Core
