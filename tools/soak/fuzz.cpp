// The loaders under libFuzzer: fuzz --loader=NAME --content=DIR... [libFuzzer's flags] CORPUS
// `--samples=DIR` first puts the loader's samples there. libFuzzer itself passes over flags with two dashes.

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "soak/inputs/BadInputs.h"
#include "soak/inputs/Mutator.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using namespace peelbox::soak;

// Globals, because libFuzzer's callbacks have no parameter for state. LLVMFuzzerInitialize sets
// both before the first input arrives.
const Loader* loader = nullptr;
Content content;

// `flag` includes its equals sign, so "--content=a" yields "a". A repeated flag gives its values
// in order.
std::vector<std::string> FlagValues(std::span<char*> arguments, std::string_view flag) {
    std::vector<std::string> values;
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(flag))
            values.emplace_back(argument.substr(flag.size()));
    }
    return values;
}

} // namespace

extern "C" {

// Defined by libFuzzer itself and only declared here.
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span<char*> arguments(*values, *count);
    const std::vector<std::string> names = FlagValues(arguments, "--loader=");
    content = FlagValues(arguments, "--content=");
    if (names.size() != 1 || content.empty()) {
        fmt::print(stderr, "usage: fuzz --loader=NAME --content=DIR... [--samples=DIR] CORPUS; see docs/soak.md\n");
        std::exit(2);
    }
    loader = &FindLoader(names.front());
    // Written before libFuzzer reads its corpus, so DIR may be the corpus folder. Numbers start
    // again at sample-1 in each folder.
    for (const std::string& folder : FlagValues(arguments, "--samples=")) {
        int number = 0;
        for (const std::string& sample : loader->samples(content))
            engine::WriteFile(fmt::format("{}/sample-{}", folder, ++number), sample);
    }
    return 0;
}

// Returning 0 lets libFuzzer keep the input in its corpus. An exception that escapes from `feed`
// ends the run.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    loader->feed({reinterpret_cast<const char*>(data), size}, content);
    return 0;
}

/// libFuzzer's own changes to bytes seldom leave a text that parses.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned seed) {
    // Seeded only from the argument, so that a change can be repeated.
    engine::Random dice(seed);
    if (dice.Value() < 0.3f)
        return LLVMFuzzerMutate(data, size, capacity);
    // The result may be longer than the input, and is cut because `data` has room for just
    // `capacity` bytes.
    const std::string mutated = Mutate({data, data + size}, dice).substr(0, capacity);
    std::ranges::copy(mutated, data);
    return mutated.size();
}

} // extern "C"
