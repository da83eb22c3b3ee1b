#pragma once

#include <vector>

namespace engine {

/// The position of the first item equal to `value`, or -1. A list of handles can be searched for a pointer.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    int index = 0;
    for (const auto& item : list) {
        if (item == value)
            return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first item equal to `value`, and tells whether there was one.
template <class Item, class Value>
bool RemoveFirst(std::vector<Item>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

/// A list's size as an `int`.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
bool IsValidIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

} // namespace engine
