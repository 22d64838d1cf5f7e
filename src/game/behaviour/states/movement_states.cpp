/*
 * Moves enemies and friendly units through states of one shape: OnEnter prepares the agent and the
 * animator, Tick steers and returns true once the state is over, and OnExit cleans up. The states
 * that chase, patrol, flee or follow let a Pace hold back their thinking, while the lurching walk
 * steps in every Tick of its straight phase. The hero and the spawn points are looked up anew
 * through Instance() and may be absent. What a state remembers between ticks is held in its own
 * fields.
 */
#include "game/behaviour/states/movement_states.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/enemy_parameters.h"
#include "game/data/settings/static_data.h"
#include "game/foundation/components/animation_events.h"
#include "game/foundation/extensions.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"

namespace game {
namespace {

using namespace TransformExtensions;

constexpr float CrossingCosine = 0.5f;
constexpr float InterceptLead = 1.4f;
constexpr float FlankShare = 0.7f;  // Of the ambush distance.
constexpr float FlankDrift = 0.1f;  // The share of the way to the flank that the destination moves at each update.
constexpr float CatchUpGain = 0.8f; // Of the squared distance.
constexpr float SamePoint = 1e-10f; // Squared metres.
constexpr float Crawl = 0.1f;       // The lurcher's agent only aims it; the steps move it.
constexpr int LurcherPriority = 1000;
constexpr float SwingFactor = 100;
constexpr float FriendSpeedChangeTime = 1;

Tween TweenAnimatorSpeed(Ref<Animator> animator, float speed, float time) {
    return Tweens::To(
        animator, [animator] { return animator->GetFloat(EnemyParameters::SpeedConst); },
        [animator](float value) { animator->SetFloat(EnemyParameters::SpeedConst, value); }, speed, time);
}

// Kills the tweens on this animator first, since an unfinished one would go on writing SpeedConst
// against the new one.
void EaseSpeed(const IZombie& zombie, float speed) {
    Tweens::Kill(zombie.Animator());
    TweenAnimatorSpeed(zombie.Animator(), speed, StaticData::SpeedChangeAnimTime);
}

void SetOff(const IZombie& zombie) {
    zombie.Agent()->SetEnabled(true);
    zombie.Agent()->SetSpeed(zombie.Speed());
    EaseSpeed(zombie, zombie.Speed());
}

bool IsDestinationReachable(const NavigationAgent& agent, Vector3 point) {
    return agent.CanReach(point);
}

Vector3 FlatDirection() {
    return Normalized(WithY(Random::InsideUnitSphere(), 0));
}

/// A spawn point that is nearer to where the hero is going than the enemy is, if the generator has one.
std::optional<Vector3> CatchUpPoint(Vector3 hero, float squaredDistanceToPredicted) {
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    if (!generator)
        return std::nullopt;
    const Vector3 point = generator->GetPoint(false);
    // Both distances are squared, so 0.8 asks for about 0.89 of the enemy's distance. For an enemy
    // 10 m from the predicted position the limit is 80: a point 8 m from `hero` (64) is taken, one
    // 9 m away (81) is not.
    if (SquaredDistance(hero, point) < CatchUpGain * squaredDistanceToPredicted)
        return point;
    return std::nullopt;
}

bool HasArrived(NavigationAgent& agent) {
    return agent.RemainingDistance() <= agent.StoppingDistance();
}

} // namespace

// Answering true also restarts the interval, so call it once per tick and act on the answer. After
// a long gap it gives a single true and does not make up for the missed ones.
bool Pace::IsDue() {
    if (Time::Now() - _lastUpdateTime < UpdateTime)
        return false;
    _lastUpdateTime = Time::Now();
    return true;
}

void StayState::OnEnter() {
    EaseSpeed(*_zombie, 0);
    _command.OnEnter();
}

GoToPlayerState::GoToPlayerState(Ref<IZombie> zombie, float distance, float minDistance, float ambushDistance)
    : _zombie(zombie),
      _transform(zombie->Transform()),
      _agent(zombie->Agent()),
      _distance(distance),
      _minDistance(minDistance),
      _ambushDistance(ambushDistance),
      _ambushDirection(FlatDirection()) {}

// Both bounds are exclusive and compared as squares: 2 and 10 give a band from 4 to 100. With
// Unlimited the square overflows to infinity, which leaves the band without an outer edge.
bool GoToPlayerState::IsInBand(float squaredDistance) const {
    return squaredDistance > _minDistance * _minDistance && squaredDistance < _distance * _distance;
}

bool GoToPlayerState::IsCanSelect() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && !hero->IsDead() && IsInBand(Distance2(_transform, hero->Position()));
}

void GoToPlayerState::OnEnter() {
    SetOff(*_zombie);
    _lastTarget = _agent->Destination();
}

bool GoToPlayerState::Tick() {
    if (!_pace.IsDue())
        return false;
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero)
        return true;
    const Vector3 position = hero->Position();
    const Vector3 predicted = hero->NextPosition(NextPositionTime);
    const bool isOver = !IsInBand(Distance2(_transform, position));
    _lastTarget = ChooseTarget(position, predicted);
    _agent->SetDestination(_lastTarget);

    // Holds back the answer as well as the catching up, so an enemy that leaves the band goes on
    // chasing until the wait is over. The time is not reset on entry, so a quick re-entry waits
    // out the rest.
    if (Time::Now() < _nextTeleportTime)
        return false;
    _nextTeleportTime = Time::Now() + _waitTeleportDuration;
    if (!_zombie->IsVisible())
        CatchUp(position, predicted);
    return isOver;
}

Vector3 GoToPlayerState::ChooseTarget(Vector3 hero, Vector3 predicted) const {
    const Vector3 away = _transform->Position() - hero;
    if (SquaredLength(away) > _ambushDistance * _ambushDistance) {
        const Vector3 flank = hero + _ambushDirection * (FlankShare * _ambushDistance);
        // Each update covers a tenth of what is left, so ten updates, about a second, bring the
        // target some 65 percent of the way to a flank that stays put.
        if (IsDestinationReachable(*_agent, flank))
            return Lerp(_lastTarget, flank, FlankDrift);
    }
    // A hero running straight at the enemy gives 1 and one running straight away gives -1.
    // Dropping the sign treats both alike, and the enemy then simply heads for the hero's
    // position.
    const bool isCrossing = std::abs(Dot(Normalized(away), Normalized(predicted - hero))) < CrossingCosine;
    if (!isCrossing || _agent->Speed() <= 0)
        return hero;
    // Looks ahead by the time the enemy needs to close the gap, stretched by 1.4: at 6 m and a
    // speed of 3 that is 6 / 3 * 1.4 = 2.8 seconds. Capping the gap at the ambush distance bounds
    // the lead of a far enemy.
    return PlayerController::Instance()->NextPosition(std::min(Length(away), _ambushDistance) / _agent->Speed() *
                                                      InterceptLead);
}

void GoToPlayerState::CatchUp(Vector3 hero, Vector3 predicted) const {
    if (const std::optional<Vector3> point = CatchUpPoint(hero, Distance2(_transform, predicted));
        point && !_agent->Warp(*point))
        _transform->SetPosition(*point);
}

void GoToPlayerState::OnExit() {
    _agent->SetEnabled(false);
}

GoToPlayerAmbushState::GoToPlayerAmbushState(Ref<IZombie> zombie, float distance)
    : _zombie(zombie), _agent(zombie->Agent()), _distance(distance), _ambushDirection(FlatDirection()) {}

bool GoToPlayerAmbushState::IsCanSelect() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && !hero->IsDead();
}

void GoToPlayerAmbushState::OnEnter() {
    SetOff(*_zombie);
    _lastTarget = _agent->Destination();
}

bool GoToPlayerAmbushState::Tick() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero || !_pace.IsDue())
        return false;
    const Vector3 position = hero->Position();
    const Vector3 flank = position + _ambushDirection * _distance;
    const Vector3 aim = IsDestinationReachable(*_agent, flank) ? flank : position;
    _lastTarget = Lerp(_lastTarget, aim, FlankDrift);
    _agent->SetDestination(_lastTarget);

    if (Time::Now() < _nextTeleportTime)
        return false;
    _nextTeleportTime = Time::Now() + _waitTeleportDuration;
    const Ref<SceneObject> body = _zombie->Transform();
    if (!_zombie->IsVisible())
        if (const std::optional<Vector3> point =
                CatchUpPoint(position, Distance2(body, hero->NextPosition(NextPositionTime))))
            body->SetPosition(*point);
    return false;
}

void GoToPlayerAmbushState::OnExit() {
    _agent->SetEnabled(false);
}

// The inner state cleans up first, so the commands act on what it leaves behind. They get neither
// OnEnter nor OnExit and their result is dropped, so a command that needs either does not fit
// here.
void OnCancelExecuteState::OnExit() {
    _state->OnExit();
    for (const LineCommand& command : _command)
        command->Execute();
}

bool PatrolState::IsCanSelect() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && hero->IsDead();
}

void PatrolState::OnEnter() {
    SetOff(*_zombie);
    SetNextPoint();
}

bool PatrolState::Tick() {
    if (!_pace.IsDue())
        return false;
    if (HasArrived(*_zombie->Agent()))
        SetNextPoint();
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && !hero->IsDead();
}

void PatrolState::OnExit() {
    _zombie->Agent()->SetEnabled(false);
}

// Draws from a copy of _points and removes what it draws. With three points the fourth call starts
// a new round, which may open with the point just visited. An unfinished round survives an exit
// and goes on at the next entry.
void PatrolState::SetNextPoint() {
    if (_currentPoints.empty())
        _currentPoints = _points;
    if (_currentPoints.empty())
        return;
    const Vector3 point = ArrayExtensions::Random(_currentPoints);
    RemoveFirst(_currentPoints, point);
    _zombie->Agent()->SetDestination(point);
}

bool RunFromPlayerState::IsCanSelect() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && Distance2(_zombie->Transform(), hero->Position()) < _avoidDistance * _avoidDistance;
}

void RunFromPlayerState::OnEnter() {
    SetOff(*_zombie);
    SetNextPoint();
}

bool RunFromPlayerState::Tick() {
    if (!_pace.IsDue())
        return false;
    if (HasArrived(*_zombie->Agent()))
        SetNextPoint();
    return !IsCanSelect();
}

void RunFromPlayerState::OnExit() {
    _zombie->Agent()->SetEnabled(false);
}

void RunFromPlayerState::SetNextPoint() {
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!generator || !hero || generator->SpawnPoints().empty())
        return;

    const Vector3 position = _zombie->Transform()->Position();
    Vector3 best;
    float bestAngle = std::numeric_limits<float>::max();
    for (const Vector3& point : generator->SpawnPoints()) {
        // The angle is 0 for a point straight on from the hero through the enemy. With the hero at
        // (0, 0) and the enemy at (2, 0), a point at (10, 0) scores 0 and beats one at (2, 8),
        // which is a right angle off.
        const float angle = Angle(position - hero->Position(), point - position);
        // Passing over the last run point makes an enemy that has arrived there move on to
        // another.
        if (angle < bestAngle && SquaredDistance(point, _runPoint) >= SamePoint) {
            best = point;
            bestAngle = angle;
        }
    }
    _runPoint = best;
    _zombie->Agent()->SetDestination(_runPoint);
}

bool TVHandMoveState::IsCanSelect() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return !hero || NotInRange(_zombie->Transform(), hero->Position(), _distance);
}

void TVHandMoveState::OnEnter() {
    NavigationAgent& agent = *_zombie->Agent();
    agent.SetAvoidancePriority(LurcherPriority);
    agent.SetEnabled(true);
    agent.SetSpeed(Crawl);
    agent.SetTurnsItself(true);
    _animationEvents->EventAnimationEnded.Add(this, &TVHandMoveState::OnAnimationEnded);
    _animationEvents->EventCallBack.Add(this, &TVHandMoveState::OnAnimationStarted);
    OnAnimationEnded();
}

bool TVHandMoveState::Tick() {
    if (_isRun)
        _zombie->Agent()->Move(_zombie->Transform()->Forward() * SpeedByHp() * Time::Delta());
    return !IsCanSelect();
}

void TVHandMoveState::OnExit() {
    _zombie->Agent()->SetEnabled(false);
    _animationEvents->EventAnimationEnded.RemoveAll(this);
    _animationEvents->EventCallBack.RemoveAll(this);
}

void TVHandMoveState::OnAnimationEnded() {
    _zombie->Agent()->SetAngularSpeed(Crawl);
    EaseSpeed(*_zombie, SpeedByHp());
    _isRun = true;
}

// Aims at where the hero is now and lets the agent turn at 360 * 100 = 36000, against 0.1 in the
// straight phase. The destination is not renewed until the next call, so the hero can sidestep a
// lurch.
void TVHandMoveState::OnAnimationStarted() {
    if (const Ref<PlayerController> hero = PlayerController::Instance())
        _zombie->Agent()->SetDestination(hero->Position());
    _zombie->Agent()->SetAngularSpeed(_rotationSpeed * SwingFactor);
    _isRun = false;
}

// Goal() reads through _target, so test that first, as both callers do. A target at (0, 0) that
// faces (0, 1), with a distance of 2, puts the goal at (0, -2).
bool FriendMoveState::IsAtGoal() const {
    return InRange(_unit->Transform(), Goal(), _unit->Agent()->StoppingDistance());
}

bool FriendMoveState::IsCanSelect() {
    if (const Ref<PlayerController> hero = PlayerController::Instance(); hero && !_target)
        _target = hero->Object();
    return _target && !IsAtGoal();
}

void FriendMoveState::OnEnter() {
    _unit->Agent()->SetEnabled(true);
    EaseSpeedTo(_unit->Agent()->Speed());
}

bool FriendMoveState::Tick() {
    if (!_target || !_pace.IsDue())
        return false;
    _unit->Agent()->SetDestination(Goal());
    return IsAtGoal();
}

void FriendMoveState::OnExit() {
    _unit->Agent()->SetEnabled(false);
    EaseSpeedTo(0);
}

void FriendMoveState::EaseSpeedTo(float speed) {
    Tweens::Kill(this);
    TweenAnimatorSpeed(_unit->Animator(), speed, FriendSpeedChangeTime).SetId(this);
}

} // namespace game
