#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Data.h"

namespace engine {

class Node;
class ResourceStore;

/// A tree of nodes and components described in JSON, from which copies are made; docs/content.md has the format.
class Template {
public:
    explicit Template(Document document) : _document(std::move(document)) {}

    static Asset<Template> Load(ResourceStore& store, std::string_view path);

    /// The root's name: the one in the file, or else the file's own.
    std::string Name() const;
    const Document& Source() const { return _document; }

    /// Makes a copy, as the last child of `parent`, with the local pose that the file gives. Its components wake before
    /// this returns. Throws a `ContentError`, leaving nothing behind, when the template is faulty.
    Node& Instantiate(Node* parent = nullptr) const;

private:
    Document _document;
};

} // namespace engine
