#pragma once

#include "engine/core/Log.h"
#include "engine/device/ScriptedDevices.h"
#include "engine/device/desktop/SqliteStore.h"
#include "engine/scene/World.h"
#include "playtest/driver/TemporaryFolder.h"

/// The game's managers with no scene, saving through the real store on disk.
class SavingPlayer {
public:
    SavingPlayer();

    /// The record then remembers every loop level on the way to `level`.
    void AdvanceTo(int level);
    /// One coin, which makes one whole save.
    void EarnACoin();

    /// Where the store is.
    const std::string& Folder() const { return _folder.Path(); }

private:
    engine::LogSink _quiet{[](engine::LogLevel, std::string_view) {}};
    peelbox::TemporaryFolder _folder;
    engine::SqliteStore _store{_folder.Path()};
    engine::ScriptedDevices _fakes;
    engine::World _world{{_fakes.clock, _fakes.display, _fakes.input, _store, _fakes.audio, _fakes.vibrator,
                          _fakes.host, _fakes.network},
                         /*seed=*/1};
};
