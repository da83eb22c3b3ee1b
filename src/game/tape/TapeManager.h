#pragma once

#include "engine/scene/Layer.h"
#include "game/tape/model/TapeView.h"

#include <string>

namespace engine {
class Camera;
}

namespace peelbox {

class ObjectCartonView;

/// The controller of one level model, on its root.
class TapeManager : public engine::Component {
public:
    /// A carton part and the tapes that hold it.
    struct ObjectTapeData {
        engine::Handle<engine::Node> obj;
        /// Its entry in the `TapeLayerManager`.
        int layerEntryId = 0;
        bool visible = true;
        TapeList tapes;

        ENGINE_RECORD(ObjectTapeData, obj, layerEntryId, visible, tapes)
    };

    /// The pose that the level gives the model; the rotation is in degrees.
    const engine::Vec3& OffsetPosition() const { return _offsetPosition; }
    const engine::Vec3& OffsetRotation() const { return _offsetRotation; }
    float OffsetScale() const { return _offsetScale; }
    /// A part that is left out of centring until it falls, and the offset that stands in for it.
    const std::string& ExceptPartName() const { return _exceptPartName; }
    const engine::Vec3& OffsetExceptCenter() const { return _offsetExceptCenter; }

    /// Those still on the model.
    const TapeList& Tapes() const { return _tapes; }
    const std::vector<ObjectTapeData>& Objects() const { return _objects; }

    /// Notes the parts that lie on `view`'s, each once.
    void RegisterObjectOverlaps(const ObjectCartonView& view);

private:
    /// A part and those that lie on it.
    struct Overlaps {
        engine::Handle<engine::Node> part;
        PartList above;
    };

    engine::Vec3 _offsetPosition{0};
    engine::Vec3 _offsetRotation{0};
    engine::Vec3 _offsetExceptCenter{0};
    std::string _exceptPartName;
    float _offsetScale = 1;

    TapeList _tapes;
    std::vector<ObjectTapeData> _objects;
    std::vector<Overlaps> _objectOverlapMap;
    int _spSampleCountPerColor = 1;

    bool _enableRuntimeClickPeel = false;
    engine::Handle<engine::Camera> _clickCamera;
    float _clickRayDistance = 0;
    engine::LayerMask _tapeClickMask;
    float _peelUnitsPerSecond = 1;
    /// Seconds, for a peel without a roll.
    float _peelMinDuration = 0.2f;
    float _peelMaxDuration = 0.9f;

    ENGINE_FIELDS(TapeManager, Component, _offsetPosition, _offsetRotation, _offsetExceptCenter, _exceptPartName,
                  _offsetScale, _tapes, _objects, _spSampleCountPerColor, _enableRuntimeClickPeel, _clickCamera,
                  _clickRayDistance, _tapeClickMask, _peelUnitsPerSecond, _peelMinDuration, _peelMaxDuration)
};

} // namespace peelbox
