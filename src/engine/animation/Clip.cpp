/*
 * Reads a clip from content data. Tracks and events are read one after the other, and each pushes
 * the clip's length out to its own end; data that does not fit is refused with `Fail`.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Fields.h"

#include <algorithm>

namespace engine {
namespace {

Clip::Track ReadTrack(std::string_view key, const Data& keys) {
    // "Lid:alpha" splits into "Lid" and "alpha". Without a colon, `npos + 1` wraps round to 0, so
    // the whole key is the property.
    const std::size_t colon = key.find(':');
    const std::string_view node = colon == std::string_view::npos ? "" : key.substr(0, colon);
    Clip::Track track{std::string(node), std::string(key.substr(colon + 1)), keys.As<Curve>()};
    if (track.curve.IsEmpty())
        keys.Fail("a track needs a key");
    return track;
}

Clip::Event ReadEvent(const Data& data) {
    const std::vector<Data> parts = data.Items();
    if (parts.size() != 2)
        data.Fail("expected [time, name]");
    return {parts[0].As<float>(), parts[1].As<std::string>()};
}

} // namespace

void Read(const Data& data, Clip& clip) {
    data.AllowOnly({"length", "loop", "tracks", "events"});
    clip = {.loop = data.Get("loop", false)};
    if (const std::optional<Data> tracks = data.Find("tracks")) {
        for (const auto& [key, keys] : tracks->Members())
            clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(key, keys)).curve.EndTime());
    }
    if (const std::optional<Data> events = data.Find("events")) {
        for (const Data& event : events->Items())
            clip.length = std::max(clip.length, clip.events.emplace_back(ReadEvent(event)).time);
    }
    // `ClipPlayer` walks the events with a single index and relies on this order.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    // A given length wins, even a shorter one, and the player then stops short of later keys and
    // events.
    clip.length = data.Get("length", clip.length);
    if (clip.length < 0)
        data.At("length").Fail("a length cannot be negative");
}

} // namespace engine
