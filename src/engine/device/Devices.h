#pragma once

namespace engine {

class AudioOutput;
class Clock;
class Display;
class Host;
class InputDevice;
class KeyValueStore;
class Network;
class Vibrator;

/// Everything outside the game that a world touches. Whoever makes the world owns these and keeps them alive longer.
struct Devices {
    Clock& clock;
    Display& display;
    InputDevice& input;
    KeyValueStore& store;
    AudioOutput& audio;
    Vibrator& vibrator;
    Host& host;
    Network& network;
};

} // namespace engine
