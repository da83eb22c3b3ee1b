/*
 * Checks a WAV file and exposes its samples without converting or copying them. The constructor
 * finds the format and data chunks, rejects what the mixer cannot play, and keeps a view into the
 * bytes that the sound holds.
 */
#include "engine/audio/Sound.h"

#include "engine/assets/ResourceStore.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is read as it lies in the file");

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::uint16_t Uncompressed = 1;
constexpr std::uint32_t HighestSampleRate = 192000;

// Copied straight from the chunk, so the order and widths of the fields must stay as they are: 16
// bytes with no padding.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

/// Empty when the chunk is missing or cut short.
std::string_view FindChunk(std::string_view wav, std::string_view id) {
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &wav[at + id.size()], sizeof size);
        const std::string_view body = wav.substr(at + ChunkHeaderSize);
        // A size that runs past the end stops the search, so a returned chunk lies wholly within
        // the file.
        if (size > body.size())
            break;
        if (wav.substr(at).starts_with(id))
            return body.substr(0, size);
        // Chunks start at even offsets: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

bool IsPlayable(const Format& format) {
    return format.encoding == Uncompressed && format.bitsPerSample == 16 &&
           (format.channels == 1 || format.channels == 2) && format.sampleRate > 0 &&
           format.sampleRate <= HighestSampleRate;
}

} // namespace

Sound::Sound(std::string name, SharedBytes bytes) : _name(std::move(name)), _wav(std::move(bytes)) {
    const std::string_view wav = _wav.View();
    const std::string_view formatChunk = FindChunk(wav, "fmt ");
    if (!wav.starts_with("RIFF") || formatChunk.size() < sizeof(Format))
        throw ContentError(_name + ": not a WAV file");
    Format format{};
    std::memcpy(&format, formatChunk.data(), sizeof format);
    if (!IsPlayable(format))
        throw ContentError(_name + ": expected uncompressed 16-bit mono or stereo");

    _samples = FindChunk(wav, "data");
    _sampleRate = static_cast<int>(format.sampleRate);
    _channels = format.channels;
    // In stereo, 1003 bytes hold 501 samples and so 250 frames; the remainder is dropped.
    _frameCount = static_cast<int>(_samples.size() / sizeof(std::int16_t) / format.channels);
    // Playback reads frame 0 without asking, and the mixer's clock wraps by the length, so neither
    // may meet an empty sound.
    if (_frameCount == 0)
        throw ContentError(_name + ": the samples are missing or cut short");
}

Asset<Sound> Sound::Load(ResourceStore& store, std::string_view path) {
    const std::string file = std::string(path) + ".wav";
    if (!store.HasFile(file))
        return nullptr;
    // A file on disk is mapped; otherwise its bytes are read from the store.
    const std::optional<std::string> onDisk = store.DiskPath(file);
    return std::make_shared<Sound>(std::string(path),
                                   onDisk ? SharedBytes::MapFile(*onDisk) : SharedBytes(*store.ReadBytes(file)));
}

} // namespace engine
