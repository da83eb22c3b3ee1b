/*
 * Turns a JSON document into a shared template and makes live copies of it through `BuildDormant`.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Node.h"

namespace engine {

Asset<Template> Template::Load(ResourceStore& store, std::string_view path) {
    std::optional<Document> document = store.ReadDocument(path);
    return document ? std::make_shared<Template>(std::move(*document)) : nullptr;
}

std::string Template::Name() const {
    // Without a slash, `rfind` gives npos and adding 1 wraps to 0. "Scenes/Main.json" ends up as
    // "Main".
    const std::string file = _document.Name().substr(_document.Name().rfind('/') + 1);
    return _document.Root().Get("name", file.substr(0, file.rfind('.')));
}

Node& Template::Instantiate(Node* parent) const {
    const DormantTree tree = BuildDormant(*this, parent);
    // Comes last, so that the root is not activated while fields are still unread.
    tree.root.SetActive(tree.active);
    return tree.root;
}

} // namespace engine
