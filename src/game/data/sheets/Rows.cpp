/*
 * Resolves what sheet rows hold as plain text or numbers: a path to its sprite, an id to its
 * number, and an `ID` to its resource row.
 */
#include "game/data/sheets/Rows.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "game/data/DataManager.h"

namespace peelbox {

using namespace engine;

Asset<Sprite> SpritePath::Load() const {
    return path.empty() ? nullptr : Resources().Load<Sprite>(path);
}

void Read(const Data& data, SpritePath& sprite) {
    // A null cell becomes an empty path, for which `Load` returns null without asking the store.
    sprite.path = data.IsNull() ? "" : data.AsString();
}

int BaseItem::Id() const {
    return ParseInt(id).value_or(0);
}

Asset<ResourceItem> FindResourceItem(ID id) {
    const DataManager* data = DataManager::TryGetInstance();
    return data ? data->GetResourceItem(id) : nullptr;
}

} // namespace peelbox
