/*
 * Works out interface and model sizes from the screen's measurements by plain arithmetic, keeping
 * no state.
 */
#include "game/level/ScreenFit.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

Vec2 FitUiSize(Vec2 screenSize) {
    const float aspect = screenSize.x / screenSize.y;
    // A wider screen keeps the reference height and a narrower one the reference width: 1536x2048
    // gives 1440x1920, while 1080x2400 stays 1080x2400.
    if (aspect >= ReferenceUiSize.x / ReferenceUiSize.y)
        return {aspect * ReferenceUiSize.y, ReferenceUiSize.y};
    return {ReferenceUiSize.x, ReferenceUiSize.x / aspect};
}

float FitModelScale(float safeHeight, float minSize, float maxSize) {
    constexpr float TrayAreaShare = 0.3155f;
    constexpr float ReservedHeight = 1140;
    constexpr float ModelHeight = 990.66f;
    // A height of 3600 leaves 1324.2 units, hence a scale of about 1.34; below roughly 3113 the
    // floor of 1 holds. The upper limit is applied last, so it wins over both floors.
    const float room = safeHeight - TrayAreaShare * safeHeight - ReservedHeight;
    return std::min(std::max({room / ModelHeight, 1.0f, minSize}), maxSize);
}

float ModelScaleFactor(float offsetScale) {
    constexpr float LeastThatCounts = 0.25f;
    constexpr float Weight = 0.6f;
    // An offset of 0.25 or less is ignored and gives 1, while 2 gives 1.2.
    return offsetScale > LeastThatCounts ? offsetScale * Weight : 1;
}

float TrayRowHeight(float uiHeight) {
    constexpr float GaugeUiHeight = 2760;
    constexpr float HeightAtGauge = 6.8f;
    return uiHeight / GaugeUiHeight * HeightAtGauge;
}

float Tallness(Vec2 uiSize) {
    constexpr float ReferenceRatio = 1.7778f;
    return std::max(uiSize.y / uiSize.x / ReferenceRatio, 1.0f);
}

} // namespace peelbox
