/*
 * Counts charges that each absorb one hit, and brings them back one at a time. `MakeDamage` and
 * `AddHealth` change the count, restart the wait, raise `EventChange` and broadcast the totals.
 * The wait is a delayed tween that calls `AddOneHealth`, which starts the next wait in turn until
 * the charges are full. `ShieldView` knows the shield only through the broadcast and redraws its
 * pips from it.
 */
#include "game/hero/health/shield.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/effects/effects_manager.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float TextHeight = 3; ///< Metres.
constexpr float PulseScale = 1.3f;
constexpr float PulseTime = 0.3f; ///< Seconds each way.
constexpr float SeedScale = 0.1f;
constexpr float GrowTime = 0.5f;

} // namespace

REGISTER_CLASS(Shield);
REGISTER_CLASS(ShieldView);

void Shield::Bind(Fields& fields) {
    FIELDS(fields, EventBreak, EventChange, _shieldTransform);
}

bool Shield::MakeDamage() {
    if (IsBroken()) {
        // A hit on a broken shield still starts the wait over, so charges return only after 15 s
        // without a hit.
        UpdateRegeneration();
        return true;
    }
    // Taken off before the wait is started, because `UpdateRegeneration` does nothing while the
    // charges are full.
    --_shields;
    UpdateRegeneration();
    EventChange.Raise(_shields);
    DamageShower::Instance()->ShowText(DamageType::Electricity, Position() + Vector::Up * TextHeight, "-1 HP");
    if (IsBroken())
        ShowBreak();
    else
        ShowHit();
    Announce();
    return false;
}

void Shield::AddHealth(int count) {
    if (count <= 0 || _shields >= _maxShields)
        return;
    // Called before the charges are added, while one is certain to be missing, so a wait always
    // begins. From 0 of 3 the charges return after 15, 30 and 45 s. A wait that ends with the
    // shield full adds nothing.
    UpdateRegeneration();
    _shields = std::min(_shields + count, _maxShields);
    EventChange.Raise(-count);
    Announce();
    ShowGain();
}

void Shield::SetMaxHealth(int maxHealth) {
    // Going from 1 to 3 adds two charges. The maximum is stored first, as `AddHealth` fills only
    // up to it.
    const int rise = maxHealth - _maxShields;
    _maxShields = maxHealth;
    AddHealth(rise);
}

void Shield::UpdateRegeneration() {
    if (_shields >= _maxShields)
        return;
    // One wait at a time: without this, each hit would leave another timer running and charges
    // would return in bunches.
    Tweens::Kill(this);
    Tweens::Delayed(RegenerationCooldown, {this, &Shield::AddOneHealth}).SetId(this);
}

void Shield::Enabled() {
    Listen(Bus<EventInGameSkillChanged>(), [this](const EventInGameSkillChanged& event) {
        if (event.SkillId == SkillId::Shield)
            SetMaxHealth(event.Count);
    });
    // Hidden before the charges are set, so that those gained on the next line make the bubble
    // grow in `ShowGain` instead of pulsing.
    _shieldTransform->SetActive(false);
    SetMaxHealth(RunData().SkillGradeCount(SkillId::Shield));
}

void Shield::ShowBreak() {
    EventBreak.Raise();
    EffectsManager::Instance()->Create(EffectTypeId::ShieldBreakEffect, Position());
    SoundManager::PlaySound(SoundType::ShieldBreak);
    _shieldTransform->SetActive(false);
}

void Shield::ShowHit() {
    // Stays empty when no enemy is alive, and the effect is then created without a direction.
    std::optional<Vector3> direction;
    if (const Ref<Enemy> nearest = Enemy::NearestLiving(Position()))
        direction = Normalized(nearest->Position() - Position());
    SoundManager::PlaySound(SoundType::ShieldHit);
    EffectsManager::Instance()->Create(EffectTypeId::ShieldHitEffect, Position(), direction, Object());
}

void Shield::ShowGain() {
    SoundManager::PlaySound(SoundType::ShieldAdd);
    // A visible bubble swells to 1.3 and settles back within 0.6 s. A hidden one is switched on at
    // a tenth of its size, so that the tween has something to grow from.
    if (_shieldTransform->IsActive()) {
        Tweens::Sequence(this)
            .Append(Tweens::Scale(_shieldTransform, PulseScale, PulseTime).SetEase(Ease::OutBack))
            .Append(Tweens::Scale(_shieldTransform, 1, PulseTime).SetEase(Ease::InBack));
    } else {
        _shieldTransform->SetActive(true);
        _shieldTransform->SetLocalScale(Vector3(SeedScale));
        Tweens::Scale(_shieldTransform, 1, GrowTime).SetEase(Ease::OutBack);
    }
}

void Shield::Announce() const {
    Broadcast(EventPlayersShieldChange{.Shield = _shields, .MaxShield = _maxShields});
}

void ShieldView::Bind(Fields& fields) {
    FIELDS(fields, _shieldBacks, _shieldViews);
}

void ShieldView::OnEnable() {
    Listen(Bus<EventPlayersShieldChange>(), &ShieldView::OnShieldChange);
}

void ShieldView::OnShieldChange(const EventPlayersShieldChange& event) {
    const auto showFirst = [](const std::vector<Ref<SceneObject>>& pips, int count) {
        // `count` is the lambda's own copy and falls by one for each pip. With a count of 2 and
        // four pips, the first two are shown and the others hidden; charges beyond the last pip
        // are not drawn.
        for (const Ref<SceneObject>& pip : pips)
            pip->SetActive(count-- > 0);
    };
    showFirst(_shieldBacks, event.MaxShield);
    showFirst(_shieldViews, event.Shield);
}

} // namespace game
