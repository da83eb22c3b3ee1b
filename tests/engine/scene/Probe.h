/*
 * Records the order in which a component's hooks run and lets a test act from inside one. Tests
 * attach a probe with On, may then fill in actions, and compare the trace. The trace is borrowed
 * and has to outlive the probe, whose destroy hook still writes to it.
 */
#pragma once

#include "engine/scene/World.h"

#include <map>

/// Writes each hook that it gets into a shared trace, as "name.hook ", and then runs that hook's action.
class Probe : public engine::Component {
public:
    static Probe& On(engine::Node& node, std::string& trace, int order = 0) {
        // Set inside the callback, because on an active node the wake hook runs during Add and
        // already needs the trace.
        return node.Add<Probe>([&](Probe& probe) {
            probe._trace = &trace;
            probe._order = order;
        });
    }

    // Keyed by the words passed to Note, such as "late" or "resume". Actions set after On come too
    // late for the wake of an active node.
    std::map<std::string, engine::Action> actions;

private:
    int ExecutionOrder() const override { return _order; }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        *_trace += Name() + "." + hook + " ";
        if (const auto action = actions.find(hook); action != actions.end())
            action->second();
    }

    std::string* _trace = nullptr;
    int _order = 0;
};
