/*
 * Picks a skill card by the text on its labels. Each card gets a rank, lower being better, from
 * its place in a fixed list of preferences, and the lowest rank wins. Healing goes to the front or
 * the very back, depending on the hero's health at that moment.
 */
#include "drive/bot/skill_choice.h"

#include "engine/ui/label.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/skills/skill.h"

namespace drive {

using namespace game;

namespace {

constexpr float BadlyHurt = 0.5f; ///< The share of health below which healing comes first.

using enum SkillId;

/// The best first. Any other skill comes after these.
constexpr SkillId Preferences[] = {
    Damage,
    Rate,
    DoubleShotChance,
    CreateGunDrone,
    ShortGunBullets,
    SawTargetsCount,
    HeadShotHit,
    CreateBombDrone,
    Bombing,
    Regeneration,
    MaxHp,
    BombHit,
    GrenadeDrop,
    BurnFlame,
    FireChance,
    SlowHit,
    Shield,
    Reloading,
    Ammo,
    Poison,
    Armor,
    SpeedUp,
    Dodge,
    Vampiric,
    DamageAura,
    HitBackByForce,
    Range,
};

bool Shows(const Component& card, SkillId skill) {
    return std::ranges::any_of(card.Object().GetComponentsInChildren<Label>(),
                               [&](const Ref<Label>& label) { return label->Text() == Skill::GetName(skill); });
}

// The 27 listed skills rank 0 to 26, and a card that shows none of them gets 27, since the search
// then ends at the end of the list. Healing is -1 when badly hurt and otherwise 28, behind even
// unknown skills.
std::ptrdiff_t Rank(const Component& card) {
    const std::ptrdiff_t last = std::ssize(Preferences);
    if (Shows(card, Heal))
        return PlayerController::Instance()->HealthController()->HealthBar()->HpPercent() < BadlyHurt ? -1 : last + 1;
    return std::ranges::find_if(Preferences, [&](SkillId skill) { return Shows(card, skill); }) - Preferences;
}

} // namespace

// Of cards with equal rank the first one is taken.
Ref<Component> ChooseSkill(std::span<const Ref<Component>> cards) {
    return cards.empty() ? nullptr
                         : std::ranges::min(cards, {}, [](const Ref<Component>& card) { return Rank(*card); });
}

} // namespace drive
