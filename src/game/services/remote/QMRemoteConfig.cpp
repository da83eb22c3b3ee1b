/*
 * Turns a stored document into a settings asset, handing the store on to its root; no document
 * gives null.
 */
#include "game/services/remote/QMRemoteConfig.h"

#include "engine/assets/ResourceStore.h"

namespace peelbox {

engine::Asset<QMRemoteConfig> QMRemoteConfig::Load(engine::ResourceStore& store, std::string_view path) {
    const std::optional<engine::Document> document = store.ReadDocument(path);
    return document ? document->Root(&store).As<engine::Asset<QMRemoteConfig>>() : nullptr;
}

} // namespace peelbox
