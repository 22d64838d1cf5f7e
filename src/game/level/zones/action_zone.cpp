/*
 * Looks for the hero ten times a second, and acts only when he crosses the edge of the zone.
 * Entering starts a tween that fills the bar, and leaving stops it and may drain the bar. A full
 * bar raises `EventDone`, on which `CreateTurretZone` builds its turret.
 */
#include "game/level/zones/action_zone.h"

#include "game/foundation/extensions.h"
#include "game/hero/health/indicators.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

constexpr float DrainTime = 0.3f;

} // namespace

REGISTER_CLASS(ActionZone);
REGISTER_CLASS(CreateTurretZone);

void ActionZone::Bind(Fields& fields) {
    Pooled::Bind(fields);
    FIELDS(fields, _progressTool, _isReturnToPoolOnDone, _range, _time, _isResetable);
}

void ActionZone::Init(float time, bool isResetable, float range) {
    _time = time;
    _isResetable = isResetable;
    _range = range;
}

void ActionZone::HideProgressBar() {
    _progress = 0;
    _progressTool->Object().SetActive(false);
}

void ActionZone::OnEnable() {
    // A zone from the pool must not start with the progress of its last use.
    HideProgressBar();
    _isInZone = false;
}

void ActionZone::OnFrame() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero || Time::Now() < _nextUseTime)
        return;
    _nextUseTime = Time::Now() + UpdateTime;

    const bool isInside = TransformExtensions::InRange(Object(), hero->Position(), _range);
    // Stores the new state and compares it with the old one in a single step, so standing still
    // never restarts the tween.
    if (isInside == std::exchange(_isInZone, isInside))
        return;
    // Otherwise filling and draining would both write `_progress`.
    Tweens::Kill(this);
    if (isInside)
        Enter();
    else
        Exit();
}

void ActionZone::Enter() {
    _progressTool->Object().SetActive(true);
    // Only the missing part takes time: a 10 s zone that is 0.4 full needs 6 s more.
    MoveProgress(1, _time * (1 - _progress)).OnComplete({this, &ActionZone::Done});
}

void ActionZone::Exit() {
    // Otherwise the bar stays where the stopped tween left it, and the next visit goes on from
    // there.
    if (_isResetable)
        MoveProgress(0, DrainTime).OnComplete({this, &ActionZone::HideProgressBar});
}

void ActionZone::Done() {
    _progressTool->Object().SetActive(false);
    // Raised before the return to the pool, so listeners still find the zone in place.
    EventDone.Raise(*this);
    if (_isReturnToPoolOnDone)
        ReturnToPool();
}

Tween ActionZone::MoveProgress(float progress, float time) {
    const auto show = [this](float value) {
        _progress = value;
        _progressTool->SetProgress(value);
    };
    return Tweens::Value(this, _progress, progress, time, show).SetEase(Ease::Linear);
}

void CreateTurretZone::Bind(Fields& fields) {
    FIELDS(fields, _time, _turret);
}

void CreateTurretZone::OnWake() {
    _actionZone = GetComponent<ActionZone>();
    _actionZone->Init(_time, false, ActionZone::UsualRange);
}

} // namespace game
