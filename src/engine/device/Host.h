#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace engine {

enum class ReviewError { NoError, StoreNotFound, InternalError };
ENGINE_ENUM(ReviewError, NoError, StoreNotFound, InternalError)

/// The application around the game: a phone's host activity and the services of its system. A desktop has no
/// activity, and accepts the other requests without acting on them.
class Host {
public:
    virtual ~Host() = default;

    virtual bool HasActivity() const = 0;
    /// Calls a method of the activity by name.
    virtual void Call(std::string_view method, std::string_view argument) = 0;

    /// The system's review dialog is first asked for, and then launched.
    virtual ReviewError RequestReview() = 0;
    virtual ReviewError LaunchReview() = 0;
    virtual void OpenStorePage() = 0;

    /// Messages from the activity, by name.
    Signal<std::string_view>& MessageReceived() { return _messageReceived; }

private:
    Signal<std::string_view> _messageReceived;
};

} // namespace engine
