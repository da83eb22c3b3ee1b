#pragma once

#include "engine/scene/Routine.h"

#include <string_view>
#include <typeindex>
#include <vector>

namespace peelbox {

enum class BootServiceState { NotStarted, WaitingForDependency, WaitingForNetwork, Initializing, Completed, Failed };

/// An outside service that the registry would start, after its dependencies and by its priority.
class IBootService {
public:
    virtual ~IBootService() = default;

    virtual std::string_view ServiceName() const = 0;
    virtual BootServiceState State() const = 0;
    virtual int Priority() const = 0;
    virtual std::vector<std::type_index> Dependencies() const = 0;
    virtual bool RequiresInternet() const = 0;
    virtual engine::Routine Initialize() = 0;
};

/// A service with no name and no needs, whose start ends at once. None ever leaves its first state.
class BootServiceBase : public IBootService {
public:
    std::string_view ServiceName() const override { return ""; }
    BootServiceState State() const override { return BootServiceState::NotStarted; }
    int Priority() const override { return 0; }
    std::vector<std::type_index> Dependencies() const override { return {}; }
    bool RequiresInternet() const override { return false; }
    engine::Routine Initialize() override { co_return; }

    /// The service's own work, which `Initialize` never comes to.
    virtual engine::Routine OnInitialize() { co_return; }
    virtual void Dispose() {}
};

} // namespace peelbox
