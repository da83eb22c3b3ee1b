#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Describe.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
struct Material;
class Texture;
} // namespace engine

namespace peelbox {

/// The prints of one tape colour.
struct ColorData {
    /// The number of a `TapeColorName`.
    int id = 0;
    std::string colorName;
    engine::Asset<engine::Texture> normalTex;
    /// For a tape that cannot be taken.
    engine::Asset<engine::Texture> disableTex;

    ENGINE_RECORD(ColorData, id, colorName, normalTex, disableTex)
};

/// How tapes look: free, blocked, and while they flash because they are stuck. Emissions may exceed 1.
struct ColorDataLibrarySO {
    std::vector<ColorData> items;
    engine::Color baseColor = engine::White;
    engine::Color emissionColor = engine::Black;
    engine::Color disableBaseColor = engine::White;
    engine::Color disableEmissionColor = engine::Black;
    engine::Color baseColorTapeStuck = engine::White;
    engine::Color emissionColorTapeStuck = engine::Black;
    engine::Color baseColorRollStuck = engine::White;
    engine::Color emissionColorRollStuck = engine::Black;

    ENGINE_RECORD(ColorDataLibrarySO, items, baseColor, emissionColor, disableBaseColor, disableEmissionColor,
                  baseColorTapeStuck, emissionColorTapeStuck, baseColorRollStuck, emissionColorRollStuck)
};

/// The look of tapes, and how the tape tool lays them; the game's is "data/TapeToolSettings". Lengths are in world
/// units.
struct TapeToolSettingsSO {
    engine::Asset<engine::Material> tapeMaterial;
    engine::Asset<engine::Texture> tapeTexture;
    engine::Asset<ColorDataLibrarySO> colorLibrary;

    engine::Asset<engine::Template> targetModel;
    engine::LayerMask raycastMask{};

    int selectedColorIndex = 0;
    /// The width of each end's cap within `tapeTexture`, and its length along the tape.
    int capPixels = 0;
    float capWorldLength = 0;
    float tapeWidth = 0;
    float tileLenWorld = 0;
    /// In halves of the width.
    float miterLimit = 0;

    int layerId = 0;
    float baseLift = 0;
    float layerStep = 0;
    /// Built tapes use the next two in place of the two above.
    bool useBuildLift = false;
    float buildBaseLift = 0;
    float buildLayerStep = 0;

    int twoPlaneMode = 0;
    float adjacentDotThreshold = 0;
    float edgeSearchPadding = 0;
    /// Two points further apart are bridged; nearer ones meet in a crease. The band keeps that from flipping in a drag.
    float separatedThreshold = 0;
    float separatedHysteresis = 0;
    /// What blocks a tape by overlapping it.
    engine::LayerMask tapeBlockerMask{};

    /// Boxes along a tape's path, lifted off the surface and extruded along its normal.
    bool enableAuthoredPathColliders = false;
    float authoredPathColliderThickness = 0;
    float authoredPathColliderLift = 0;

    /// The size of the editing handles; a factor of 0 hides them.
    float pointGizmoBaseSize = 0;
    float pointGizmoScaleFactor = 0;

    ENGINE_RECORD(TapeToolSettingsSO, tapeMaterial, tapeTexture, colorLibrary, targetModel, raycastMask,
                  selectedColorIndex, capPixels, capWorldLength, tapeWidth, tileLenWorld, miterLimit, layerId, baseLift,
                  layerStep, useBuildLift, buildBaseLift, buildLayerStep, twoPlaneMode, adjacentDotThreshold,
                  edgeSearchPadding, separatedThreshold, separatedHysteresis, tapeBlockerMask,
                  enableAuthoredPathColliders, authoredPathColliderThickness, authoredPathColliderLift,
                  pointGizmoBaseSize, pointGizmoScaleFactor)
};

} // namespace peelbox
