/*
 * Runs tweens on one test object and judges afterwards whether they did their work. A check's
 * method starts its tweens and returns at once with a Trial: how long to wait and how to judge the
 * result. Run does the waiting, the judging and the counting, so the methods themselves never
 * block. The full run awaits the checks one after another, since they share the object and each
 * takes its present state as home. The panel reads the counters and the testing flag every frame,
 * so the checks don't have to touch it.
 */
#include "game/devtools/TweenTestScript.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/text/Text.h"
#include "game/framework/widgets/UIButton.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TweenTestScript);

namespace {

/// A check waits this much longer than its tweens take.
constexpr float Slack = 0.1f;
constexpr float Exactly = 0.01f;
constexpr float Roughly = 0.1f;

/// Plays `tweenTo(away)`, and when that completes, `tweenTo(home)`.
template <class Value, class TweenTo>
void ThereAndBack(const Value& home, const Value& away, TweenTo tweenTo) {
    // The completion callback runs long after this function has returned, so it holds copies of
    // `home` and `tweenTo`. The way back starts when the way out is complete, which is why callers
    // wait for twice the duration.
    tweenTo(away).SetEase(Ease::InOutQuad).OnComplete([=] { tweenTo(home).SetEase(Ease::InOutQuad); });
}

Color ColorOf(const MeshRenderer& renderer) {
    const Asset<Material> material = renderer.GetMaterial();
    // The renderer's property block is passed along because TestColor writes its colour there and
    // not into the material. Without a material or the property the colour counts as white.
    const PropertyBlock::Property* color =
        material ? material->FindProperty("_Color", &renderer.Properties()) : nullptr;
    return color ? Color{color->vector.r, color->vector.g, color->vector.b, color->vector.a} : White;
}

bool ColorApproximately(const Color& a, const Color& b) {
    const Color gap = a - b;
    // The channel that is furthest off decides: a gap of 0.005 in each passes, while 0.02 in green
    // alone fails.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < Exactly;
}

} // namespace

const std::array<TweenTestScript::Check, 8> TweenTestScript::Checks{{
    {"测试1: 位置移动", "位置移动", &TweenTestScript::TestPositionMove},
    {"测试2: 旋转", "旋转", &TweenTestScript::TestRotation},
    {"测试3: 缩放", "缩放", &TweenTestScript::TestScale},
    {"测试4: 颜色变化", "颜色", &TweenTestScript::TestColor},
    {"测试5: 序列动画", "序列动画", &TweenTestScript::TestSequence},
    {"测试6: 回调函数", "回调", &TweenTestScript::TestCallbacks},
    {"测试7: Punch动画", "Punch", &TweenTestScript::TestPunch},
    {"测试8: Shake动画", "Shake", &TweenTestScript::TestShake},
}};

void TweenTestScript::OnStart() {
    BindClick(_runAllButton, this, [this] { StartRoutine(RunAllTests()); });
    // The shorter list sets the limit, so a surplus button stays unbound and a check without a
    // button can still run in the full run.
    for (std::size_t i = 0; i < std::min(_testButtons.size(), Checks.size()); ++i)
        BindClick(_testButtons[i], this, [this, i] { StartRoutine(Run(Checks[i])); });
    if (_autoStartTest)
        StartRoutine(RunAllTests());
}

void TweenTestScript::OnUpdate() {
    if (_statusLabel)
        _statusLabel->SetText(_isTesting ? "测试状态: 测试中..." : "测试状态: 空闲");
    if (_countsLabel)
        _countsLabel->SetText(fmt::format("通过: {} | 失败: {}", _testsPassed, _testsFailed));
    if (_controls)
        _controls->SetActive(!_isTesting);
}

void TweenTestScript::OnDestroy() {
    // Tween callbacks hold `this`, so none may run once the component is gone.
    KillAllTweens();
}

Routine TweenTestScript::RunAllTests() {
    // Counting starts afresh for a full run, whereas single checks add to whatever the counters
    // hold.
    _testsPassed = _testsFailed = 0;
    // Set before the first wait, so that the next update hides the buttons and nobody can start a
    // second run from the panel.
    _isTesting = true;
    LogInfo("=== 开始Tween综合测试 ===");
    for (const Check& check : Checks) {
        // Each is a routine of its own, so that one that breaks down does not end the run.
        co_await StartRoutine(Run(check)).Ended();
        // With the default fields the eight checks wait 14.8 seconds in all and the pauses add 4,
        // so a full run takes about 19 seconds.
        co_await Seconds(_testDelay);
    }
    LogInfo("=== Tween测试完成 ===\n通过: {} | 失败: {}", _testsPassed, _testsFailed);
    _isTesting = false;
}

Routine TweenTestScript::Run(Check check) {
    LogInfo("{}", check.startLine);
    Trial trial;
    try {
        // Starts the tweens through the member pointer of the table. If that throws, `trial` keeps
        // its default and so has no `hasPassed`.
        trial = (this->*check.begin)();
    } catch (const std::exception& error) {
        LogError("✗ {}测试异常: {}", check.name, error.what());
        ++_testsFailed;
    }
    // Leaves here after an exception, which has been counted as a failure above, and after a
    // skipped check, which counts neither way.
    if (!trial.hasPassed)
        co_return;

    // A there-and-back check with a duration of 1 waits 2.1 seconds. The slack covers frames that
    // end a little after the tween's exact time.
    co_await Seconds(trial.seconds + Slack);
    // Must be called just once for a trial, because the one from TestCallbacks also starts the
    // move back.
    if (trial.hasPassed()) {
        LogInfo("✓ {}测试通过", check.name);
        ++_testsPassed;
    } else {
        LogError("✗ {}测试失败{}", check.name, trial.detail ? trial.detail() : "");
        ++_testsFailed;
    }
}

std::function<bool()> TweenTestScript::ComesBack(float tolerance) const {
    // `start` is read when the lambda is made, not when it is called, so a check must ask for it
    // before a frame has moved the object.
    return [this, tolerance, start = _testObject->Position()] {
        return glm::distance(_testObject->Position(), start) < tolerance;
    };
}

TweenTestScript::Trial TweenTestScript::TestPositionMove() {
    const Vec3 start = _testObject->Position();
    ThereAndBack(start, start + 2.0f * Right,
                 [this](const Vec3& to) { return TweenPosition(this, *_testObject, to, _animationDuration); });
    return {2 * _animationDuration, ComesBack(Exactly), [] { return " - 对象未返回原位"; }};
}

TweenTestScript::Trial TweenTestScript::TestRotation() {
    const Quat start = _testObject->Rotation();
    ThereAndBack(start, FromEuler({0, 180, 0}),
                 [this](const Quat& to) { return TweenRotation(this, *_testObject, to, _animationDuration); });
    return {2 * _animationDuration, [=, this] { return AngleBetween(_testObject->Rotation(), start) < 1; }};
}

TweenTestScript::Trial TweenTestScript::TestScale() {
    const Vec3 start = _testObject->LocalScale();
    ThereAndBack(start, start * 1.5f,
                 [this](const Vec3& to) { return TweenScale(this, *_testObject, to, _animationDuration); });
    return {2 * _animationDuration, [=, this] { return glm::distance(_testObject->LocalScale(), start) < Exactly; }};
}

TweenTestScript::Trial TweenTestScript::TestColor() {
    const Handle<MeshRenderer> renderer = _testObject->Get<MeshRenderer>();
    // The empty trial makes Run treat this as skipped.
    if (!renderer) {
        LogWarning("✗ 颜色测试跳过 - 测试对象没有渲染器组件");
        return {};
    }
    const Color start = ColorOf(*renderer);
    ThereAndBack(start, Color{1, 0, 0, 1}, [=, this](const Color& to) {
        const auto paint = [](MeshRenderer& target, const Color& color) {
            target.Properties().SetColor("_Color", color);
        };
        // The tween reads through ColorOf and writes through `paint`, the same pair that the final
        // comparison relies on.
        return TweenProperty(this, *renderer, ColorOf, paint, to, _animationDuration);
    });
    return {2 * _animationDuration, [=] { return ColorApproximately(ColorOf(*renderer), start); }};
}

TweenTestScript::Trial TweenTestScript::TestSequence() {
    Node& object = *_testObject;
    const Vec3 scale = object.LocalScale();
    const float half = _animationDuration / 2;
    // Four steps of half the duration and one of the full duration add up to three durations. The
    // last position is read while the sequence is being built, before it has played, so it is the
    // starting place.
    Sequence(this)
        .Append(TweenPosition(this, object, object.Position() + 2.0f * Up, half))
        .Append(TweenScale(this, object, scale * 1.5f, half))
        .Append(TweenRotation(this, object, FromEuler({0, 360, 0}), _animationDuration))
        .Append(TweenScale(this, object, scale, half))
        .Append(TweenPosition(this, object, object.Position(), half));
    return {3 * _animationDuration, [this, scale, isBack = ComesBack(Exactly)] {
                return isBack() && glm::distance(_testObject->LocalScale(), scale) < Exactly;
            }};
}

TweenTestScript::Trial TweenTestScript::TestCallbacks() {
    struct Seen {
        bool start = false;
        bool update = false;
        bool completion = false;
    };
    // Shared by the tween's callbacks and the trial's two functions, which all outlive this
    // method.
    const auto seen = std::make_shared<Seen>();
    const auto shift = [this](float distance, float seconds) {
        // The target is worked out from where the object is at the time of the call: from x = 3,
        // `shift(1)` goes to 4, and a later `shift(-1)` from there returns to 3.
        return TweenPosition(this, *_testObject, Axis::X, _testObject->Position().x + distance, seconds);
    };
    shift(1, _animationDuration)
        .OnStart([seen] {
            seen->start = true;
            LogInfo("  - OnStart回调触发");
        })
        .OnUpdate([seen] { seen->update = true; })
        .OnComplete([seen] {
            seen->completion = true;
            LogInfo("  - OnComplete回调触发");
        });
    return {_animationDuration,
            [=] {
                // Nothing waits for this short move back. In a full run the pause between checks,
                // 0.5 seconds by default against 0.1 here, lets it finish before the next check
                // takes its start.
                shift(-1, Slack);
                return seen->start && seen->update && seen->completion;
            },
            [=] {
                return fmt::format(" - Start:{}, Update:{}, Complete:{}", BoolText(seen->start), BoolText(seen->update),
                                   BoolText(seen->completion));
            }};
}

TweenTestScript::Trial TweenTestScript::TestPunch() {
    PunchPosition(this, *_testObject, {.amount = 2.0f * Up, .vibrato = 5}, _animationDuration);
    // Judged with a tolerance of 0.1, ten times wider than that of the plain moves.
    return {_animationDuration, ComesBack(Roughly)};
}

TweenTestScript::Trial TweenTestScript::TestShake() {
    ShakePosition(this, *_testObject, {.strength = Vec3(0.5f), .vibrato = 20}, _animationDuration);
    return {_animationDuration, ComesBack(Roughly)};
}

} // namespace peelbox
