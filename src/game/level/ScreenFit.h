#pragma once

#include "engine/core/Math.h"

// How a level is fitted to the screen's shape.
namespace peelbox {

constexpr engine::Vec2 ReferenceUiSize{1080, 1920};

/// The reference size, made wider or taller until it has the screen's aspect.
engine::Vec2 FitUiSize(engine::Vec2 screenSize);

/// A model grows only on a screen whose safe area is very tall, in interface units.
float FitModelScale(float safeHeight, float minSize, float maxSize);

/// What a model's own `offsetScale` adds to that.
float ModelScaleFactor(float offsetScale);

/// In the world.
float TrayRowHeight(float uiHeight);

/// How many times taller than the reference the screen is for its width, and at least 1.
float Tallness(engine::Vec2 uiSize);

} // namespace peelbox
