/*
 * Turns layout values in data into insets, alignments and anchors. An alignment is read through
 * the anchors reader, so both share one table of names. That reader takes text as a name and
 * anything else as a point, which it gives to both corners.
 */
#include "engine/ui/layout/Anchors.h"

#include "engine/core/Fields.h"

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr NamedAnchors Point(std::string_view name, float x, float y) {
    return {name, {{x, y}, {x, y}}};
}

constexpr NamedAnchors Names[] = {
    Point("center", 0.5f, 0.5f),
    Point("top", 0.5f, 1),
    Point("bottom", 0.5f, 0),
    Point("left", 0, 0.5f),
    Point("right", 1, 0.5f),
    Point("top-left", 0, 1),
    Point("top-right", 1, 1),
    Point("bottom-left", 0, 0),
    Point("bottom-right", 1, 0),
    {"fill", {{0, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

} // namespace

void Read(const Data& data, Insets& insets) {
    const auto sides = data.As<Vec4>();
    insets = {sides.x, sides.y, sides.z, sides.w};
}

void Read(const Data& data, Alignment& alignment) {
    const auto anchors = data.As<Anchors>();
    // Only equal corners make a point: "top" gives (0.5, 1) twice and passes, while "fill" gives
    // (0, 0) and (1, 1) and fails.
    if (anchors.min != anchors.max)
        data.Fail("expected a point, such as \"top-left\" or [0, 1]");
    alignment.point = anchors.min;
}

void Read(const Data& data, Anchors& anchors) {
    if (!data.IsString()) {
        anchors.min = anchors.max = data.As<Vec2>();
        return;
    }
    for (const NamedAnchors& entry : Names) {
        if (entry.name == data.AsString()) {
            anchors = entry.anchors;
            return;
        }
    }
    // Reached when no name matched. The message is built from the table, so a new entry appears in
    // it by itself.
    std::string problem = "expected [x, y] or one of:";
    for (const NamedAnchors& entry : Names)
        problem.append(" ").append(entry.name);
    data.Fail(problem);
}

} // namespace engine
