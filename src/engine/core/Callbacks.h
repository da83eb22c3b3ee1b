#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Runs a callback that may be empty.
template <class... Parameters, class... Arguments>
void CallIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

/// Empties `pending` before running it, so that it runs at most once and may put its successor there.
template <class... Parameters, class... Arguments>
void CallOnce(std::function<void(Parameters...)>& pending, Arguments&&... arguments) {
    CallIfSet(std::exchange(pending, nullptr), std::forward<Arguments>(arguments)...);
}

} // namespace engine
