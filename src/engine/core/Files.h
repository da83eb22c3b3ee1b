#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Throws `std::runtime_error`, naming the file and the reason.
std::string ReadFile(const std::string& path);
/// Creates missing folders, and replaces the file only once all of it is written. Throws like `ReadFile`.
void WriteFile(const std::string& path, std::string_view bytes);

} // namespace engine
