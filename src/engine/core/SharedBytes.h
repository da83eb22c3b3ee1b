#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Read-only bytes that stay where they are for as long as any copy of this lives.
class SharedBytes {
public:
    explicit SharedBytes(std::string bytes);
    /// The system reads only the parts that are used, and may drop them again. Throws like `ReadFile`.
    static SharedBytes MapFile(const std::string& path);

    std::string_view View() const { return _view; }

private:
    SharedBytes(std::shared_ptr<const void> owner, std::string_view view) : _owner(std::move(owner)), _view(view) {}

    std::shared_ptr<const void> _owner;
    std::string_view _view;
};

} // namespace engine
