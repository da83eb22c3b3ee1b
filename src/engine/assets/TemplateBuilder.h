#pragma once

namespace engine {

class Node;
class Template;

/// A complete copy of a template whose root is held inactive, so that nothing in it has woken.
struct DormantTree {
    Node& root;
    /// Whether the template wants its root active.
    bool active;
};

/// Throws a `ContentError`, leaving nothing behind, when the template is faulty.
DormantTree BuildDormant(const Template& source, Node* parent);

} // namespace engine
