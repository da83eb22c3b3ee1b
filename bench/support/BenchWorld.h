#pragma once

#include "app/launch/Launch.h"
#include "engine/assets/ResourceStore.h"
#include "engine/device/ScriptedDevices.h"
#include "engine/scene/World.h"

/// A world on scripted devices, with the shipped content and no scene.
struct BenchWorld {
    BenchWorld() { world.Install(std::make_unique<engine::ResourceStore>(peelbox::FindContentFolders())); }

    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            devices.clock.Advance(1.0 / 60);
            world.RunFrame();
        }
    }

    engine::ScriptedDevices devices;
    engine::World world{devices.All(), /*seed=*/1};
};
