#pragma once

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

// Operations on a node or a component that may be missing.
namespace peelbox {

/// Removes the node's `T` and answers null, or adds one when it has none.
template <class T>
T* AddOrRemoveComponent(engine::Node* node) {
    if (!node)
        return nullptr;
    T* existing = node->Get<T>();
    if (!existing)
        return &node->Add<T>();
    existing->Destroy();
    return nullptr;
}

/// Inactive ones included.
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutParent(const engine::Node* node) {
    std::vector<T*> found;
    for (int i = 0; node && i < node->ChildCount(); ++i)
        node->Child(i).ForEachInChildren<T>(engine::Inactive::Include, [&](T& part) { found.push_back(&part); });
    return found;
}

inline void SetActiveSafe(engine::Component* behaviour, bool active) {
    if (behaviour)
        behaviour->SetEnabled(active);
    else
        engine::LogWarning("Attempted to set active={} on null Behaviour", engine::BoolText(active));
}

} // namespace peelbox
