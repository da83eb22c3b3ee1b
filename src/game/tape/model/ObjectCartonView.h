#pragma once

#include "game/tape/model/TapeView.h"

namespace peelbox {

/// On a carton part that others lie on: it cannot fall until they have gone.
class ObjectCartonView : public engine::Component {
public:
    const PartList& OverlappingObjects() const { return _overlappingObjects; }

private:
    void OnWake() override;

    PartList _overlappingObjects;

    ENGINE_FIELDS(ObjectCartonView, Component, _overlappingObjects)
};

} // namespace peelbox
