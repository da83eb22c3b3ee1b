/*
 * Ties a uniquely named folder on disk to an object's lifetime.
 */
#include "playtest/driver/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace peelbox {

// mkdtemp writes the final name over the X's in _path itself.
TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "peelbox-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are dropped because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace peelbox
