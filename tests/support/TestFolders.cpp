/*
 * Returns the folder paths that the build defines as macros.
 */
#include "support/TestFolders.h"

std::string AssetFolder() {
    return ASSET_DIR;
}

std::string GeneratedFolder() {
    return GENERATED_DIR;
}

std::string FixtureFolder() {
    return FIXTURE_DIR;
}
