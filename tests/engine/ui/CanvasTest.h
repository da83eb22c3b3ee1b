#pragma once

#include "engine/ui/layout/RectTransform.h"
#include "support/Near.h"
#include "support/WorldTest.h"

/// A virtual screen of 1080 by 1920, on which a canvas unit is a pixel.
class CanvasTest : public WorldTest {
protected:
    /// An overlay with these children.
    engine::Node& Show(std::string_view children) {
        engine::Node& canvas = Instantiate(R"({"Canvas": {}, "children": [)" + std::string(children) + "]}");
        RunFrames();
        return canvas;
    }

    engine::Node& Named(std::string_view name) const {
        return *engine::Handle(world->FindNode(name, engine::Inactive::Include));
    }

    template <class T>
    T& Get(std::string_view name) const {
        return *engine::Handle(Named(name).Get<T>());
    }

    /// Left, bottom, right and top, on the screen.
    engine::Vec4 Edges(std::string_view name) const {
        const auto corners = engine::RectOf(Named(name)).WorldCorners();
        return {engine::Vec2(corners[0]), engine::Vec2(corners[2])};
    }
};
