/*
 * Starts one SDL subsystem and stops it again, shutting SDL down entirely once no subsystem is
 * left.
 */
#include "engine/device/desktop/SdlSubsystem.h"

#include <SDL.h>

namespace engine {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (_running)
        SDL_QuitSubSystem(_flag);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

} // namespace engine
