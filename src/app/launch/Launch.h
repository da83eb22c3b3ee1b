#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace peelbox {

struct LaunchOptions {
    /// Where two of them hold the same path, the earlier one wins.
    std::vector<std::string> contentFolders;
    std::string scene = "Entry";
    bool developerTools = false;
};

/// The game's own content: beside an installed program, or else in the tree that it was built from. Throws when there
/// is none. A given `assetFolder` takes the place of that tree's "assets".
std::vector<std::string> FindContentFolders(const std::string& assetFolder = {});

/// Gives a new world its content and asks for the first scene, which the first frame loads. Throws, with a line for the
/// player, when either is missing.
void Launch(engine::World& world, const LaunchOptions& options);

} // namespace peelbox
