/*
 * Keeps the inventory's hero figures and the hero model in step with the equipment. `HpDpsShower`
 * recomputes its two labels at each change of items, guns or attachments. `GunDataChangeListener`
 * first fits the model out in a delayed routine, then announces gun changes and refreshes the rig.
 */
#include "game/ui/menu/inventory/hero_views.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/looks/animator_hooks.h"
#include "game/hero/looks/gun_point.h"
#include "game/hero/looks/rig_controller.h"

namespace game {

REGISTER_CLASS(HpDpsShower);
REGISTER_CLASS(GunDataChangeListener);

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int FramesBeforeFittingOut = 3;

} // namespace

void HpDpsShower::Bind(Fields& fields) {
    FIELDS(fields, _hp, _dps);
}

void HpDpsShower::UpdateView() {
    // Multiplying before dividing keeps precision in whole numbers: damage 7 at rate 100 gives 700
    // / 60 = 11, whereas 100 / 60 first would leave 1, and so 7.
    const int damagePerMinute = Data().GetGunValue(GunParameterId::Damage) * Data().GetGunValue(GunParameterId::Rate);
    _hp->SetText(std::to_string(Data().GetHeroValue(PlayerParameterId::Hp)));
    _dps->SetText(std::to_string(damagePerMinute / SecondsPerMinute));
}

void HpDpsShower::OnEnable() {
    Listen(Data().ItemsDataManager().EventDataChanged, &HpDpsShower::UpdateView);
    Listen(Data().GunDataManager().EventDataChanged, &HpDpsShower::UpdateView);
    Listen(Data().GradesDataManager().EventDataChanged, &HpDpsShower::UpdateView);
    UpdateView();
}

void GunDataChangeListener::Bind(Fields& fields) {
    FIELDS(fields, _rigController, _animatorChecker, _gunPoint);
}

void GunDataChangeListener::OnGunDataChanged() {
    Broadcast(EventGunChanged{.GunId = Data().GunDataManager().GunIds().at(0)});
    _rigController->UpdateGunSettings();
}

void GunDataChangeListener::Enabled() {
    Listen(Data().GunDataManager().EventDataChanged, &GunDataChangeListener::OnGunDataChanged);
    // The gun may have been changed while the hero was hidden.
    if (_isFittedOut)
        OnGunDataChanged();
}

Routine GunDataChangeListener::FitOut() {
    for (int frame = 0; frame < FramesBeforeFittingOut; ++frame)
        co_await NextFrame();
    // Read after the wait, so a hero switched during those frames is the one fitted out.
    const HeroId hero = Data().HeroDataManager().ActiveHero();
    _animatorChecker->Initialize(hero);
    _gunPoint->Init(hero);
    _rigController->UpdateGunSettings();
    // Set last, so that enabling the object earlier does not refresh a rig that is not yet set up.
    _isFittedOut = true;
}

} // namespace game
