#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace peelbox {

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// For trying the form out: the listed devices count as being in the European Economic Area.
    bool debugAsEuropean = false;
    std::vector<std::string> testDeviceIds;
};

/// The world's service for consent to advertising. This one completes every call at once, without a form.
class ConsentService {
public:
    /// With the error's message, when there is one.
    using Completion = std::function<void(const std::optional<std::string>&)>;

    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequest&, const Completion& onComplete) { onComplete(std::nullopt); }
    virtual void ShowFormIfRequired(const Completion& onComplete) { onComplete(std::nullopt); }
};

} // namespace peelbox
