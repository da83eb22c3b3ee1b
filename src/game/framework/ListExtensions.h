#pragma once

#include "engine/core/Lists.h"
#include "engine/scene/World.h"

// Where there is no element to answer with, the answer is a default `T`.
namespace peelbox {

template <class T>
void Shuffle(std::vector<T>& list) {
    engine::Dice().Shuffle(list);
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : engine::Dice().Pick(list);
}

/// The element after the first `element`, going round at the end.
template <class T>
T GetNext(const std::vector<T>& list, const T& element) {
    const int index = engine::IndexOf(list, element);
    return index < 0 ? T{} : list[(index + 1) % list.size()];
}

/// The element before the first `element`, going round at the start.
template <class T>
T GetPrevious(const std::vector<T>& list, const T& element) {
    const int index = engine::IndexOf(list, element);
    return index < 0 ? T{} : list[(index + list.size() - 1) % list.size()];
}

/// Moves one element, and shifts those between. Throws for an index out of range.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
    if (oldIndex == newIndex)
        return;
    T* from = &list.at(oldIndex);
    T* const to = &list.at(newIndex);
    for (const int step = from < to ? 1 : -1; from != to; from += step)
        std::swap(from[0], from[step]);
}

template <class T>
void RemoveNullElements(std::vector<T>& list) {
    std::erase(list, nullptr);
}

} // namespace peelbox
