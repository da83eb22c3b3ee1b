#pragma once

#include <string>

namespace engine {
class Random;
}

namespace peelbox::soak {

/// Changes a few words, numbers or bracketed values of a text, so that it mostly still parses and its meaning is what
/// is wrong. What is no text gets a few bytes changed.
std::string Mutate(std::string input, engine::Random& dice);

} // namespace peelbox::soak
