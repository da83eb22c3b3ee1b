#pragma once

#include "soak/inputs/BadInputs.h"

// What the game and the level tool read from files. Each may refuse its input with its own kind of error.
namespace peelbox::soak {

std::vector<std::string> TemplateSamples(const Content& content);
/// Places it before a camera, and runs and draws a few frames. A level's model is a template too.
void FeedTemplate(std::string_view input, const Content& content);

std::vector<std::string> ClipSamples(const Content& content);
/// Plays it.
void FeedClip(std::string_view input, const Content& content);

std::vector<std::string> MeshPackSamples(const Content& content);
/// Casts a ray at each mesh, and writes the pack again.
void FeedMeshPack(std::string_view input, const Content& content);

std::vector<std::string> LevelSourceSamples(const Content& content);
/// Also builds the model and lays its tapes, if it is a small one.
void FeedLevelSource(std::string_view input, const Content& content);

} // namespace peelbox::soak
