/*
 * Keeps one model per gun for a hero, made when it is first asked for, and leaves the current
 * gun's model as the active one. The gun-changed event drives the switch, after which the model's
 * viewer chooses detailed or low-poly meshes and lays the owned attachments over the gun's default
 * parts. Init sets the hero whose events are heeded and whose id goes to each new model, so it has
 * to come before the first model is made.
 */
#include "game/hero/looks/gun_point.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/events/combat_events.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/player_controller.h"

namespace game {

REGISTER_CLASS(GunItemsViewer);
REGISTER_CLASS(GunGO);
REGISTER_CLASS(GunPoint);

void GunItemsViewer::Bind(Fields& fields) {
    FIELDS(fields, _slotMeshFilters, _mainMeshFilter);
}

void GunItemsViewer::Initialize(HeroId heroId) {
    _heroId = heroId;
    // A model that is put away belongs to another gun than the one in hand, and may lack its slots.
    if (Object().IsActive())
        UpdateGunView();
}

void GunItemsViewer::UpdateGunView() {
    const Ref<PlayerController> hero = PlayerController::Players().ValueOr(_heroId);
    // A hero that is not among the players counts as holding None, and the first carried gun then
    // stands in for the one in hand.
    const GunId inHand = hero ? hero->Shooter()->GunId() : GunId::None;
    const std::vector<GunId> carried = Data().GunDataManager().Guns(_heroId);
    if (inHand == GunId::None && carried.empty()) {
        if (!std::exchange(_isGunlessLogged, true))
            Log::Warning("{0} carries no gun, so its gun model shows none", _heroId);
        return;
    }
    ShowGun(inHand != GunId::None ? inHand : carried.front());
}

void GunItemsViewer::ShowGun(GunId gunId) {
    const bool isLowPoly = Scenes::ActiveIndex() != StaticData::MenuScene;
    _mainMeshFilter->SetMesh(Visuals().GunMesh(gunId, isLowPoly));

    OrderedMap<GunGradeSlotId, MeshType> parts;
    if (const VisualGunSettings* gun = Visuals().Gun(gunId))
        parts = gun->DefaultMeshParts;
    // Grades are applied second so that they win: with defaults A: m1 and B: m2, a grade view B:
    // m3 leaves m1 in slot A and m3 in slot B.
    if (const std::shared_ptr<GunSave> owned = Data().GunDataManager().GunSave(gunId))
        for (const auto& [slot, meshType] : Data().GradesDataManager().ItemMeshViews(owned->GradeIds))
            parts[slot] = meshType;

    // Hides all slots first, or a part that the gun has lost would linger from an earlier call.
    for (const auto& [slot, renderer] : _slotMeshFilters)
        renderer->Object().SetActive(false);
    for (const auto& [slot, meshType] : parts)
        SetSlot(slot, meshType, isLowPoly);
}

void GunItemsViewer::SetSlot(GunGradeSlotId partId, const MeshType& meshType, bool isLowPoly) {
    const Ref<MeshRenderer> renderer = _slotMeshFilters.ValueOr(partId);
    if (!renderer) {
        Log::Error("No slot for {0} ", partId);
        return;
    }
    renderer->SetMesh(meshType.Get(isLowPoly));
    renderer->Object().SetActive(true);
}

void GunItemsViewer::OnEnable() {
    Listen(Data().GradesDataManager().EventDataChanged, &GunItemsViewer::UpdateGunView);
}

void GunGO::Bind(Fields& fields) {
    FIELDS(fields, FirePoint, ShellPoint, LeftHandPoint, OnFire);
}

Ref<GunItemsViewer> GunGO::GunItemsViewer() {
    // Searches once and keeps the result. Inactive objects are included because GetGun may have
    // put the model away before it asks for the viewer.
    if (!_gunItemsViewer)
        _gunItemsViewer = Object().GetComponentInChildren<game::GunItemsViewer>(Search::IncludeInactive);
    return _gunItemsViewer;
}

void GunPoint::Bind(Fields& fields) {
    FIELDS(fields, _gunContainer);
}

void GunPoint::Init(HeroId heroId) {
    _heroId = heroId;
    CreateMainHeroGun(heroId);
}

void GunPoint::CreateMainHeroGun(HeroId heroId) {
    const std::vector<GunId> carried = Data().GunDataManager().Guns(heroId);
    ShowGun(carried.empty() ? GunId::None : carried.front());
}

void GunPoint::ShowGun(GunId gunId) {
    // Set before GetGun, which compares the id with this field to decide whether a newly made
    // model starts active.
    _currentGunId = gunId;
    const Ref<GunGO> shown = GetGun(gunId);
    // When the gun has no model, `shown` is null and every model made so far is put away.
    for (const auto& [id, model] : _guns)
        model->Object().SetActive(model == shown);
    if (!shown) {
        if (!std::exchange(_isGunlessLogged, true))
            Log::Warning("{0} holds {1}, which has no model, so it shows no gun", _heroId, gunId);
        return;
    }
    // It has not heard of the attachments that changed while it was put away.
    shown->GunItemsViewer()->UpdateGunView();
}

// Returns null for a gun without visual settings and stores nothing for it, so the next call looks
// the settings up again.
Ref<GunGO> GunPoint::GetGun(GunId gunId) {
    if (const Ref<GunGO> made = _guns.ValueOr(gunId))
        return made;
    const VisualGunSettings* gun = Visuals().Gun(gunId);
    if (!gun)
        return nullptr;
    const Ref<GunGO> model = gun->Gun.Instantiate(_gunContainer);
    // Settled before Initialize, which reads the active state to decide whether to fill in the
    // meshes now.
    model->Object().SetActive(gunId == _currentGunId);
    model->GunItemsViewer()->Initialize(_heroId);
    return _guns[gunId] = model;
}

void GunPoint::OnEnable() {
    Listen(Bus<EventGunChanged>(), [this](const EventGunChanged& event) {
        // The event is broadcast for whichever hero changed guns, so those of other heroes are
        // passed over.
        if (event.HeroId == _heroId)
            ShowGun(event.GunId);
    });
}

} // namespace game
