/*
 * Runs an enemy's head: its normal look, its attack effects, and its death as a fade in place or a
 * throw that ends in a blast. OnZombieAwake has to record the home pose and parent before
 * OnZombieEnable or a throw uses them. OnDeath changes the material first, then chooses throw and
 * fade by damage type. The fade and the blood are tweens of the component, while the flight
 * belongs to its object, so either group can be ended without the other.
 */
#include "game/hero/enemy_parts/enemy_head.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/commands/combinators.h"
#include "game/behaviour/providers.h"
#include "game/data/settings/static_data.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/player_controller.h"

namespace game {

REGISTER_CLASS(OnAttackComponent);
REGISTER_CLASS(EnemyHead);

namespace {

constexpr float BlastRadius = 2;
constexpr int BlastDamage = 50;
constexpr float FirstBloodDelay = 1;
constexpr float SecondBloodDelay = 0.7f;
constexpr float DeadScreenWidth = 0.01f;

} // namespace

// Builds one command that runs Execute on the given components; no effect is made until that
// command runs.
std::shared_ptr<ILineCommand> OnAttackComponent::CommandFor(std::vector<Ref<OnAttackComponent>> components) {
    std::vector<LineCommand> flashes;
    for (const Ref<OnAttackComponent>& component : components)
        flashes.push_back(CallAction({component, &OnAttackComponent::Execute}));
    return std::make_shared<ExecuteAll>(std::move(flashes));
}

void OnAttackComponent::Bind(Fields& fields) {
    FIELDS(fields, _effectTypeId);
}

// A hidden component shows nothing but still answers true.
bool OnAttackComponent::Execute() {
    if (Object().IsActiveInHierarchy())
        EffectsManager::Instance()->Create(_effectTypeId, Position(), Object().Forward(), Object());
    return true;
}

void EnemyHead::Bind(Fields& fields) {
    FIELDS(fields, _meshFilter, _meshes, _screenRenderer, _onDeathMaterial, _normalMaterial, _normalMaterialBloom,
           _onAttackComponents, _aliveMaskBloom, _aliveMaskNoBloom, _deathMask);
}

void EnemyHead::OnWake() {
    // Read once on waking, so a later change of the setting does not reach this head.
    if (StaticData::IsBloomEnabled)
        _normalMaterial = _normalMaterialBloom;
    _aliveMask = StaticData::IsBloomEnabled ? _aliveMaskBloom : _aliveMaskNoBloom;
}

// Ends a fade or blood spills left from an earlier death, which would otherwise go on over the
// fresh look.
void EnemyHead::Dress() {
    Tweens::Kill(this);
    if (_meshFilter && !_meshes.empty())
        _meshFilter->SetMesh(_meshes[Random::Cosmetic().Range(0, static_cast<int>(_meshes.size()))]);
    if (_screenRenderer) {
        _screenRenderer->SetMaterial(_normalMaterial);
        _screenRenderer->Object().SetLayer(_aliveMask);
    }
}

// Must run while the head still sits on its body, since this pose and parent are what it is later
// put back to.
void EnemyHead::OnZombieAwake() {
    _startPosition = Object().LocalPosition();
    _startRotation = Object().LocalRotation();
    _startScale = Object().LocalScale();
    _parent = Object().Parent();
}

void EnemyHead::OnZombieEnable() {
    if (!IsInPlace()) {
        // It may still be in the air, and so has to be switched off to be dressed again.
        Tweens::Kill(Object());
        Object().SetActive(false);
        Object().SetParent(_parent);
    }
    // The pose is local, so it is set after the parent has been restored.
    Object().SetLocalPose(_startPosition, _startRotation, _startScale);
    Object().SetActive(true);
}

std::shared_ptr<ILineCommand> EnemyHead::OnAttackEffect() const {
    return OnAttackComponent::CommandFor(_onAttackComponents);
}

void EnemyHead::OnDeath(DamageType damageType) {
    // Without a screen the head is not thrown either, whatever the damage.
    if (!_screenRenderer)
        return;
    _screenRenderer->SetMaterial(_onDeathMaterial);
    _screenRenderer->Object().SetLayer(_deathMask);
    if (!Object().IsActive())
        return;

    if (damageType == DamageType::Saw) {
        KickOut(2, 1, 2, 0.7f);
        SwitchOff(0.9f);
    } else if (damageType == DamageType::Brutal) {
        // Thrown 3 to 6 metres straight away from the hero, with no added lift. Saw damage above
        // gives 1 to 2 metres, up to 2 aside and a lift of 1.
        KickOut(6, 0, 0, 0.5f);
        SwitchOff(0.4f);
    } else {
        SwitchOff(2);
    }
}

void EnemyHead::SwitchOff(float fadeTime) {
    const auto setWidth = [this](float width) { _screenRenderer->OwnMaterial().SetFloat(WidthConst, width); };
    _screenRenderer->OwnMaterial().SetColor(ColorConst, Color::Black);
    setWidth(1);
    // The cubic ease keeps the picture wide at first and closes it quickly at the end: at half the
    // time the width is still about 0.88.
    Tweens::Value(this, 1, DeadScreenWidth, fadeTime, setWidth)
        .SetEase(Ease::InCubic)
        .OnComplete({this, [this] { _screenRenderer->OwnMaterial().SetColor(ColorConst, Color::White); }});
}

// Picks a landing point on the far side of the head from the hero, at height 0. With no hero the
// direction is zero, and only the sideways part moves it.
void EnemyHead::KickOut(float maxDistance, float up, float right, float time, Action<> callBack) {
    const Ref<PlayerController> hero = PlayerController::Instance();
    const Vector3 toHero = hero ? Normalized(WithY(hero->Position() - Position(), 0)) : Vector::Zero;
    // Measured along the world's right axis, not across the line to the hero.
    const float aside = Random::Range(-right, right);
    const float distance = Random::Range(maxDistance / 2, maxDistance);
    ThrowToPoint(WithY(Position() + Vector::Right * aside - toHero * distance, 0), up, time, std::move(callBack));
}

void EnemyHead::ThrowToPoint(Vector3 point, float up, float time, Action<> callBack) {
    SceneObject& head = Object();
    // Made before the head is detached, because it stays with the parent that the head is about to
    // leave.
    EffectsManager::Instance()->Create(EffectTypeId::HeadOffBlood, Position(), head.Up(), head.Parent());
    head.SetParent(nullptr);

    // The spills come 1 and 1.7 seconds after the throw, when flights of 0.5 or 0.7 seconds are
    // over. They are tied to the component, so ending the flight does not end them, but Dress
    // does.
    Tweens::Sequence(this)
        .SetId(this)
        .AppendInterval(FirstBloodDelay)
        .AppendCallback({this, &EnemyHead::SpillBlood})
        .AppendInterval(SecondBloodDelay)
        .AppendCallback({this, &EnemyHead::SpillBlood});

    const auto turn = static_cast<float>(Random::Range(360, 720));
    Tweens::Spin(head, {-turn, 0, 0}, time).SetEase(Ease::Linear);
    Tweens::MoveX(head, point.x, time);
    Tweens::MoveZ(head, point.z, time);
    // The middle of the path is the mean height plus the lift. From 1.6 to 0 with a lift of 1 it
    // is 1.8, an arc; with no lift it is 0.8, so the head goes down all the way.
    Tweens::Sequence(this)
        .SetId(head)
        .Append(Tweens::MoveY(head, (Position().y + point.y) / 2 + up, time / 2).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(head, point.y, time / 2).SetEase(Ease::InQuad))
        .AppendCallback({this, [this, callBack = std::move(callBack)] { Land(callBack); }});
}

// Spills where the body is and not where the head landed, with two stains at right angles on one
// spot.
void EnemyHead::SpillBlood() const {
    const Vector3 spot = WithY(_parent->Position(), 0.1f);
    for (const Vector3& facing : {Vector::Forward, Vector::Right})
        EffectsManager::Instance()->Create(EffectTypeId::BlueGroundBlood, spot, facing, nullptr, 2);
}

// Ends the flight with a blast of 50 damage within 2 metres of the landing point. The head is
// switched off last, so the callback still finds it active; OnZombieEnable switches it on again.
void EnemyHead::Land(const Action<>& callBack) {
    EffectsManager::Instance()->Create(EffectTypeId::TvGroundExplosion, Position());
    Explosion(Constant(Position()), Constant(BlastRadius), Constant(BlastDamage), 1).Execute();
    SoundManager::PlaySound(SoundType::ExplosionBig, 0, Random::Cosmetic().Range(0.8f, 1.2f), 0.5f);
    callBack();
    Object().SetActive(false);
}

} // namespace game
