#pragma once

#include "engine/scene/Routine.h"
#include "game/data/ID.h"

#include <string_view>

// The parts of a booster button built as model, strategy and view. They are inert: the game's buttons are `UIBooster`.
namespace peelbox {

class IBoosterModel {
public:
    virtual ~IBoosterModel() = default;

    virtual ID BoosterType() const = 0;
    virtual int Count() const = 0;
    virtual bool CanUse() const = 0;
    virtual bool IsLocked() const = 0;
    virtual std::string_view BoosterName() const = 0;
};

class BoosterModelBase : public IBoosterModel {
public:
    ID BoosterType() const override { return {}; }
    int Count() const override { return 0; }
    bool CanUse() const override { return false; }
    bool IsLocked() const override { return false; }
    std::string_view BoosterName() const override { return ""; }

    /// Takes one from the player.
    virtual void DoConsume() = 0;
};

class HammerBoosterModel : public BoosterModelBase {
public:
    void DoConsume() override;
};

class ScissorBoosterModel : public BoosterModelBase {
public:
    void DoConsume() override;
};

class BroomBoosterModel : public BoosterModelBase {
public:
    void DoConsume() override;
};

/// A booster's effect. Unless overridden, it cannot run and does nothing.
class IBoosterStrategy {
public:
    virtual ~IBoosterStrategy() = default;

    /// In seconds.
    virtual float PostExecuteDelay() const { return 0; }
    virtual engine::Routine Execute() { co_return; }
    virtual bool CanExecute() const { return false; }
};

class HammerBoosterStrategy : public IBoosterStrategy {};
class ScissorBoosterStrategy : public IBoosterStrategy {};
class BroomBoosterStrategy : public IBoosterStrategy {};

} // namespace peelbox
