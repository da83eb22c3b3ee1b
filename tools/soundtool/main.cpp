/*
 * Command line tool that renders one recipe with a set of instruments into a WAV file, reporting
 * any exception as a message and exit code 1.
 */
#include "soundtool/Synthesise.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace {

void Build(const char* instrumentsFile, const char* recipeFile, const std::filesystem::path& output) {
    // Rendering comes before anything touches the disk, so a bad recipe leaves the previous output
    // in place.
    const peelbox::Wave wave = Synthesise(LoadRecipe(recipeFile, peelbox::LoadInstruments(instrumentsFile)));
    // Made absolute because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
    // A game that is running plays from the old file, which must not be cut short under it.
    std::filesystem::remove(output);
    std::ofstream file(output, std::ios::binary);
    file << EncodeWav(wave);
    // Closing flushes the buffer, so a late write error shows up in the check below.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("cannot write {}", output.string()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: soundtool INSTRUMENTS.json RECIPE.json OUTPUT.wav\n", stderr);
        return 2;
    }
    try {
        Build(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundtool: cannot build %s: %s\n", argv[2], error.what());
        return 1;
    }
}
