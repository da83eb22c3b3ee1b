#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// The base of the advert and tracking wrappers. It never yields an instance, so whatever the game would ask of them
/// through it is skipped.
template <class T>
class QMSingleton : public engine::Component {
public:
    static T* Instance() { return nullptr; }
    static bool Exists() { return false; }
};

} // namespace peelbox
