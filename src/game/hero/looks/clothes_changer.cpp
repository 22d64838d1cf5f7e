/*
 * Merges the hero's default body meshes and those of the worn items into one map by cloth id, then
 * sets each mesh on the renderer bound to that id. This happens on enabling and at each change
 * that the item or hero data report, until the component is disabled.
 */
#include "game/hero/looks/clothes_changer.h"

#include "engine/render/mesh_renderer.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"

namespace game {

REGISTER_CLASS(ClothesChanger);

void ClothesChanger::Bind(Fields& fields) {
    FIELDS(fields, _isMaiHero, _heroId, _parts, _isLowPoly);
}

void ClothesChanger::OnDataChanged() {
    const HeroId heroId = _isMaiHero ? Data().HeroDataManager().ActiveHero() : _heroId;
    VisualItemSettings::Meshes meshes;
    if (const VisualItemSettings* body = Visuals().HeroSettings(heroId))
        meshes = _isLowPoly ? body->MeshLP : body->Mesh;
    const std::vector<HeroItemId>& worn = Data().HeroDataManager().HeroSave(heroId)->HeroItemIds;
    // Runs after the body's meshes are in, so that a worn item replaces the body's mesh under the
    // same cloth id.
    for (const auto& [cloth, mesh] : Data().ItemsDataManager().Meshes(worn, _isLowPoly))
        meshes[cloth] = mesh;

    for (const auto& [cloth, mesh] : meshes) {
        if (const Ref<SkinnedMeshRenderer> part = _parts.ValueOr(cloth))
            part->SetMesh(mesh);
        else
            Log::Error("No part for {0}", cloth);
    }
}

void ClothesChanger::OnEnable() {
    Listen(Data().ItemsDataManager().EventDataChanged, &ClothesChanger::OnDataChanged);
    Listen(Data().HeroDataManager().EventDataChanged, &ClothesChanger::OnDataChanged);
    OnDataChanged();
}

} // namespace game
