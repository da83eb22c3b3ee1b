/*
 * Works out x positions for trays and slots, centred on 0.
 */
#include "game/trays/rules/Layout.h"

namespace peelbox {

namespace {

constexpr float TraySpacing = 1.24f;

} // namespace

std::array<float, 4> TrayRowXs(int level) {
    if (level > 1)
        return {-1.86f, -0.62f, 0.62f, 1.86f};
    return {-0.62f, 0.62f, -5, -5};
}

std::vector<float> GetNewTrayTargetXs(int trayCount, int level) {
    const int fullRow = level > 1 ? 4 : 2;
    // A full row asks for no positions and so gets an empty list.
    return CalculateQueuePositions(trayCount < fullRow ? trayCount : 0, TraySpacing);
}

std::vector<float> CalculateQueuePositions(int count, float spacing) {
    std::vector<float> xs;
    // Three at spacing 1 stand at -1, 0 and 1; four stand at -1.5, -0.5, 0.5 and 1.5.
    for (int i = 0; i < count; ++i)
        xs.push_back(spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2));
    return xs;
}

} // namespace peelbox
