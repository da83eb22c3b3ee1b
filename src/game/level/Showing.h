#pragma once

#include "engine/scene/Node.h"

// For parts that content may leave out.
namespace peelbox {

inline void SetShown(engine::Node* node, bool shown) {
    if (node)
        node->SetActive(shown);
}

inline void SetShown(const engine::Component* component, bool shown) {
    if (component)
        component->GetNode().SetActive(shown);
}

/// The node around a component's own.
inline engine::Node* ParentOf(const engine::Component* component) {
    return component ? component->GetNode().Parent() : nullptr;
}

} // namespace peelbox
