/*
 * Reads and writes whole files as raw bytes, and reports failures as exceptions that name the
 * path. Writing fills a draft, then renames it over the target.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

std::string ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw std::system_error(error, "cannot read " + path);
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here instead of giving a short string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw std::system_error(errno, std::generic_category(), "cannot read " + path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // A folder that cannot be made shows up below, as the file that cannot be written.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    // Beside the target, so that the rename stays within one file system.
    const std::string draft = path + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last buffered bytes, so the test below also catches a failure there.
    file.close();
    if (file)
        std::filesystem::rename(draft, path, error);
    else
        error = {errno, std::generic_category()};
    if (error) {
        std::remove(draft.c_str());
        throw std::system_error(error, "cannot write " + path);
    }
}

} // namespace engine
