/*
 * One routine, started at each enable, polls for the hero and waits out a whole punch before it
 * looks again. The recharge runs beside it and reports back through the ready flag. Once the hits
 * are used up, the loop ends and the finished event is raised.
 */
#include "game/level/boxes/atm.h"

#include "game/foundation/extensions.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

constexpr float StartDelay = 1;
constexpr float CheckTime = 0.1f;

} // namespace

REGISTER_CLASS(ATM);

void ATM::Bind(Fields& fields) {
    BindMachine(fields);
    FIELDS(fields, _distance, _maxHitsCount, _onFinished);
}

void ATM::OnEnable() {
    _hitsCount = 0;
    BecomeReady();
    StartRoutine(Serve());
}

void ATM::OnDisable() {
    StopAllRoutines();
    Interrupt();
}

Routine ATM::Serve() {
    co_await Seconds(StartDelay);
    while (_hitsCount < _maxHitsCount) {
        if (_isReady && IsHeroInReach()) {
            _isReady = false;
            ++_hitsCount;
            co_await Punch(Object());
            // The last hit starts no recharge, whose callback would light the machine again after
            // the loop has ended.
            if (_hitsCount < _maxHitsCount)
                Recharge({this, &ATM::BecomeReady});
        }
        co_await Seconds(CheckTime);
    }
    HideBar();
    _enableOnActive->SetActive(false);
    _onFinished.Raise();
}

bool ATM::IsHeroInReach() const {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && !hero->IsDead() && TransformExtensions::InRange(Object(), hero->Position(), _distance);
}

void ATM::BecomeReady() {
    _enableOnActive->SetActive(true);
    HideBar();
    _isReady = true;
}

} // namespace game
