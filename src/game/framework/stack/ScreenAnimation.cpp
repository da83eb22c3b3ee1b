/*
 * Names a clip after its enumerator, so `None` becomes "None", which `IsNone` accepts.
 */
#include "game/framework/stack/ScreenAnimation.h"

namespace peelbox {

ScreenClip::ScreenClip(ScreenAnimation animation) : _name(engine::EnumName(animation)) {}

} // namespace peelbox
