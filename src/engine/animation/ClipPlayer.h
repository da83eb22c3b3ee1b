#pragma once

#include "engine/animation/Animatable.h"
#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <vector>

namespace engine {

struct Clip;

struct PlayOptions {
    /// In place of the clip's own setting.
    std::optional<bool> loop;
    /// At the clip's end; never for a clip that loops, is stopped or is replaced.
    Action onComplete;
};

/// Plays named clips, one at a time, on its node and that node's descendants. Disabling it stops the clip.
class ClipPlayer : public Component {
public:
    void AddClip(std::string name, Asset<Clip> clip);
    /// Null when the player has no clip of that name.
    const Clip* FindClip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// 0 for an unknown clip.
    float Length(std::string_view name) const;

    /// Takes the clip's first pose at once, and drops what was queued. An unknown name logs an error.
    void Play(std::string_view name, PlayOptions options = {});
    /// Plays a clip when the present one next reaches its end; at once when nothing plays.
    void Queue(std::string_view name, PlayOptions options = {});
    /// Plays the clip named after the trigger, and then the default clip if there is one.
    void SetTrigger(std::string_view name);
    /// Leaves the pose as it is.
    void Stop();
    /// Takes a clip's pose at `seconds` without playing it or raising events; also on an inactive node.
    void Sample(std::string_view name, float seconds);

    bool IsPlaying() const { return _playing != nullptr; }
    /// The clip playing, or played last.
    const std::string& CurrentClip() const { return _currentName; }
    /// The clip that plays whenever the player is enabled; empty for none.
    const std::string& DefaultClip() const { return _defaultClip; }
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

    float Speed() const { return _speed; }
    /// 0 holds the clip still.
    void SetSpeed(float speed) { _speed = speed; }
    /// Ignores the time scale.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    const std::string& Skin() const { return _skin; }
    /// Shows that skin's nodes and hides those of the others. An unknown name shows none.
    void SetSkin(std::string name);

    /// A clip's named events, as it passes them.
    Signal<const std::string&>& EventRaised() { return _eventRaised; }

private:
    struct BoundTrack {
        Handle<Object> driven;
        Animatable::Setter set;
    };

    struct QueuedClip {
        std::string name;
        PlayOptions options;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Begin(std::string_view name, PlayOptions options);
    void Advance();
    void Finish();
    void Pose(const Clip& clip, float seconds);
    BoundTrack Bind(const std::string& path, const std::string& property);

    std::map<std::string, Asset<Clip>, std::less<>> _clips;
    std::string _defaultClip;
    float _speed = 1;
    bool _unscaled = false;
    std::map<std::string, std::vector<Handle<Node>>, std::less<>> _skins;
    std::string _skin;

    Asset<Clip> _playing;
    std::string _currentName;
    PlayOptions _options;
    std::vector<QueuedClip> _queue;
    float _seconds = 0;
    std::size_t _nextEvent = 0;
    /// Counts starts and stops, so that a step notices when an event's listener has changed the clip.
    int _run = 0;
    /// By node path, then by property. Shared between clips, so that they agree on where an "offset" starts from.
    std::map<std::string, std::map<std::string, BoundTrack>> _bindings;
    Signal<const std::string&> _eventRaised;

    ENGINE_FIELDS(ClipPlayer, Component, _clips, _defaultClip, _speed, _unscaled, _skins, _skin)
};

} // namespace engine
