/*
 * Plays clips by moving a clock each frame and writing the tracks' samples to the properties they
 * drive. `Play` and `Queue` lead to `Begin`, which connects `Advance` to the world's clip phase.
 * `Advance` raises the events it passes, takes the pose and, at the end, wraps round or calls
 * `Finish`, which begins the next queued clip or stops. Listeners may call back into the player in
 * the middle of a step, so `Advance` compares `_run` and gives up when it has changed.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Clip.h"
#include "engine/assets/Registration.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_COMPONENT(ClipPlayer);

namespace {

// In seconds. Lets a clip end on the frame that misses its length by a rounding error, such as
// after sixty steps of 1/60 towards 1.
constexpr float EndSlack = 1e-5f;

// Covers what a node itself offers, and gives an empty setter for other names. The setters hold
// the node by reference, so `Pose` checks the handle before it calls one.
Animatable::Setter BindNodeProperty(Node& node, std::string_view name) {
    if (name == "position")
        return [&node](const Vec4& value) { node.SetLocalPosition(value); };
    if (name == "rotation")
        return [&node](const Vec4& value) { node.SetLocalEulerAngles(value); };
    if (name == "angle")
        return [&node](const Vec4& value) { node.SetLocalEulerAngles({0, 0, value.x}); };
    if (name == "scale")
        return [&node](const Vec4& value) { node.SetLocalScale(Vec3(value)); };
    if (name == "active")
        return [&node](const Vec4& value) { node.SetActive(value.x >= 1); };
    // Applied as a change, so that it rides on top of whatever else places the node, such as its anchors.
    if (name == "offset") {
        // `applied` is the offset put in last. Going from 10 to 15 moves the node by 5, and then
        // to 0 by -15.
        return [&node, applied = Vec2(0)](const Vec4& value) mutable {
            node.SetLocalPosition(node.LocalPosition() + Vec3(Vec2(value) - std::exchange(applied, value), 0));
        };
    }
    return nullptr;
}

} // namespace

void ClipPlayer::AddClip(std::string name, Asset<Clip> clip) {
    _clips[std::move(name)] = std::move(clip);
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    const auto entry = _clips.find(name);
    return entry == _clips.end() ? nullptr : entry->second.get();
}

float ClipPlayer::Length(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

void ClipPlayer::Play(std::string_view name, PlayOptions options) {
    _queue.clear();
    Begin(name, std::move(options));
}

void ClipPlayer::Queue(std::string_view name, PlayOptions options) {
    if (IsPlaying())
        _queue.push_back({std::string(name), std::move(options)});
    else
        Begin(name, std::move(options));
}

void ClipPlayer::SetTrigger(std::string_view name) {
    // Looping is off so that the clip ends even with no default clip behind it. An unknown name
    // stops the player, and the default clip then starts at once.
    Play(name, {.loop = false});
    if (!_defaultClip.empty())
        Queue(_defaultClip);
}

void ClipPlayer::Stop() {
    // Tells an `Advance` that is still running that its clip is gone. The options go too, so
    // `onComplete` is not called.
    ++_run;
    _playing = nullptr;
    _options = {};
    _queue.clear();
    World::Current().At(FramePhase::Clips).Disconnect(this);
}

void ClipPlayer::Sample(std::string_view name, float seconds) {
    if (const Clip* clip = FindClip(name))
        Pose(*clip, seconds);
    else
        LogError("{} has no clip \"{}\"", GetNode().Path(), name);
}

void ClipPlayer::SetSkin(std::string name) {
    _skin = std::move(name);
    // The chosen skin goes last, so that a node which it shares with another ends up shown.
    for (const bool chosen : {false, true}) {
        for (const auto& [skin, nodes] : _skins) {
            for (Node* node : nodes) {
                if (node && (skin == _skin) == chosen)
                    node->SetActive(chosen);
            }
        }
    }
}

void ClipPlayer::OnCreate() {
    SetSkin(_skin);
}

void ClipPlayer::OnEnable() {
    // A clip that was started before this hook ran is left to play.
    if (!_defaultClip.empty() && !IsPlaying())
        Play(_defaultClip);
}

void ClipPlayer::OnDisable() {
    Stop();
}

// Leaves the queue alone, since `Finish` comes here with further clips waiting; `Play` empties it
// beforehand.
void ClipPlayer::Begin(std::string_view name, PlayOptions options) {
    if (!HasClip(name)) {
        LogError("{} has no clip \"{}\"", GetNode().Path(), name);
        Stop();
        return;
    }
    // `Finish` goes from clip to clip without a stop, and then `Advance` is connected already.
    if (!IsPlaying())
        World::Current().At(FramePhase::Clips).Connect(this, &ClipPlayer::Advance);
    ++_run;
    _playing = _clips.find(name)->second;
    _currentName = name;
    _options = std::move(options);
    _seconds = 0;
    _nextEvent = 0;
    Sample(name, 0);
}

void ClipPlayer::Advance() {
    if (!IsActiveAndEnabled() || IsDestroying())
        return;
    // Copies, because a listener below may replace both members.
    const Asset<Clip> clip = _playing;
    const int run = _run;
    // A negative speed counts as 0: clips do not run backwards.
    _seconds += (_unscaled ? Time().unscaledDelta : Time().delta) * std::max(_speed, 0.0f);
    const bool atEnd = _seconds + EndSlack >= clip->length;
    const float reached = atEnd ? clip->length : _seconds;

    // `run` is compared first, since after a change `_nextEvent` belongs to another clip. The
    // index moves on before the listener is called.
    while (run == _run && _nextEvent < clip->events.size() && clip->events[_nextEvent].time <= reached)
        _eventRaised.Emit(clip->events[_nextEvent++].name);
    if (run != _run)
        return;

    // A queued clip ends a loop: the present round runs out, and `Finish` takes over.
    const bool wraps = atEnd && _options.loop.value_or(clip->loop) && _queue.empty();
    if (wraps) {
        // Carries the overshoot on: 1.03 s into a clip of 1 s becomes 0.03 s. The inner `max` lets
        // an end reached within `EndSlack` wrap to 0. A clip of no length must not divide by 0.
        _seconds = clip->length > 0 ? std::fmod(std::max(_seconds, clip->length), clip->length) : 0;
        _nextEvent = 0;
    }
    Pose(*clip, wraps ? _seconds : reached);
    // A pose can stop the player as well, such as by making its node inactive, so the count is
    // compared again.
    if (atEnd && !wraps && run == _run)
        Finish();
}

void ClipPlayer::Finish() {
    // Taken out first, because `Stop` and `Begin` overwrite `_options`. It is called last, so that
    // a clip it starts is not replaced here.
    const Action onComplete = std::move(_options.onComplete);
    if (_queue.empty()) {
        Stop();
    } else {
        QueuedClip next = std::move(_queue.front());
        _queue.erase(_queue.begin());
        Begin(next.name, std::move(next.options));
    }
    if (onComplete)
        onComplete();
}

void ClipPlayer::Pose(const Clip& clip, float seconds) {
    for (const Clip::Track& track : clip.tracks) {
        std::map<std::string, BoundTrack>& properties = _bindings[track.node];
        auto binding = properties.find(track.property);
        // A failed binding is kept too, with a null handle, so that its error is logged once and
        // not every frame.
        if (binding == properties.end())
            binding = properties.emplace(track.property, Bind(track.node, track.property)).first;
        if (binding->second.driven)
            binding->second.set(track.curve.Sample(seconds));
    }
}

// Tries `path` as a path and then as a descendant's name. The node's own properties go before
// those of its components, of which the first with a match wins.
ClipPlayer::BoundTrack ClipPlayer::Bind(const std::string& path, const std::string& property) {
    Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
    if (!node)
        node = GetNode().FindDescendant(path);
    if (!node) {
        LogError("A clip of {} animates \"{}\", which is not there", GetNode().Path(), path);
        return {};
    }

    BoundTrack bound{node, BindNodeProperty(*node, property)};
    node->ForEach<Animatable>([&](Animatable& component) {
        // `Animatable` is no `Object`, so the cast goes across to the side of the component that a
        // handle can watch.
        if (!bound.set)
            bound = {dynamic_cast<Object*>(&component), component.BindProperty(property)};
    });
    if (bound.set)
        return bound;
    LogError("A clip animates \"{}\" of {}, which has no such property", property, node->Path());
    return {};
}

} // namespace engine
