/*
 * Reads the document that points to a screen's template; no document gives null, while one without
 * the key gives a reference whose template is null.
 */
#include "game/framework/stack/ScreenReference.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"

namespace peelbox {

using namespace engine;

Asset<ScreenReference> ScreenReference::Load(ResourceStore& store, std::string_view path) {
    const std::optional<Document> document = store.ReadDocument(path);
    if (!document)
        return nullptr;
    auto reference = std::make_shared<ScreenReference>();
    reference->screenPrefab = document->Root().Get("screenPrefab", Asset<Template>());
    return reference;
}

} // namespace peelbox
