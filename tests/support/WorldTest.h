#pragma once

#include "engine/assets/ResourceStore.h"
#include "engine/device/ScriptedDevices.h"
#include "engine/scene/World.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

/// A fresh world on scripted devices, with the tests' fixtures and the shipped content, and no scene.
class WorldTest : public testing::Test {
protected:
    WorldTest();

    /// Frames last exactly 1/60 s.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until `condition` holds; false when that takes more than `maxSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    /// Makes a copy of a template written in the test.
    engine::Node& Instantiate(std::string_view json, engine::Node* parent = nullptr);
    /// Quits and starts a new world on the same devices, as restarting the application does.
    void Restart();

    engine::ScriptedDevices devices;
    std::unique_ptr<engine::World> world;
};
