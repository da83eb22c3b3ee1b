#include "engine/core/SharedBytes.h"

#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

SharedBytes::SharedBytes(std::string bytes) {
    const auto owned = std::make_shared<const std::string>(std::move(bytes));
    _owner = owned;
    _view = *owned;
}

SharedBytes SharedBytes::MapFile(const std::string& path) {
    void* address = MAP_FAILED;
    std::size_t size = 0;
    if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
        address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        close(file);
    }
    // Reading copes with an empty file and with a file system that cannot map, and says what is wrong with any other.
    if (address == MAP_FAILED)
        return SharedBytes(ReadFile(path));
    return {std::shared_ptr<void>(address, [size](void* mapped) { munmap(mapped, size); }),
            {static_cast<const char*>(address), size}};
}

} // namespace engine
