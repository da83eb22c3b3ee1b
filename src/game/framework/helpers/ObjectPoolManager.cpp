/*
 * Builds one root node on waking, with a child holder for each pool type, which Holder then looks
 * up by enum value.
 */
#include "game/framework/helpers/ObjectPoolManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ObjectPoolManager);

void ObjectPoolManager::ReturnObjectToPool(const Node& /*object*/) {
    LogWarning("ObjectPoolManager_ReturnObjectToPool: Object not in clone map");
}

void ObjectPoolManager::OnWake() {
    Node& pools = CreateNode("ObjectPools");
    ForEachEnumValue<PoolType>([&](std::string_view name, PoolType type) {
        // The enum value is the index, so a further type needs a larger array, or at() throws.
        _holders.at(static_cast<std::size_t>(type)) = &CreateNode(std::string(name), &pools);
    });
    if (_keepAcrossScenes)
        pools.KeepAcrossScenes();
}

} // namespace peelbox
