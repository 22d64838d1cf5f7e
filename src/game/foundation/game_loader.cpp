/*
 * Runs loading as one coroutine: a limited wait for advertising, the reading of the records, a
 * timed first half of the bar, then a second half that follows the background load of the next
 * scene. The scene is chosen just before that load starts, and choosing it also repairs the player
 * record and the unfinished run, so both must have been read by then. A first launch is told by
 * the day reached on the first map, not by whether a record exists.
 */
#include "game/foundation/game_loader.h"

#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "game/data/managers/hero_data_manager.h"
#include "game/data/record/in_level_progress.h"
#include "game/data/record/save_data.h"
#include "game/data/settings/static_data.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/loomkit/ads_manager.h"
#include "platform/advertisements.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr int IntroScene = 1;
constexpr float MediationPatience = 5; ///< Seconds of real time.

/// What a device needs to start on high quality.
constexpr int HighQualityProcessors = 8;
constexpr int HighQualityGraphicsMemory = 6000; ///< Megabytes.

} // namespace

REGISTER_CLASS(GameLoader);

void GameLoader::Bind(Fields& fields) {
    FIELDS(fields, slider, _saveData, _staticData, _minLoadingTime);
}

Routine GameLoader::Load() {
    co_await WaitForMediation();
    _saveData->Load();
    InLevelProgress run;
    run.Load();
    co_await NextFrame();
    Ads::AdsManager::HideBanner();

    // With a minimum of 2 seconds the bar stands at 0.25 after one. A minimum of zero skips the
    // loop, and with it the division.
    for (const float start = Time::Now(); Time::Now() < start + _minLoadingTime;) {
        slider->SetValue((Time::Now() - start) / _minLoadingTime * 0.5f);
        co_await NextFrame();
    }

    // The records are prepared once, in the loop's initialiser, before the load begins.
    for (const auto loading = Scenes::LoadInBackground(PrepareRecords(run)); !loading->IsDone;) {
        slider->SetValue(0.5f + loading->Progress * 0.5f);
        co_await NextFrame();
    }
}

Routine GameLoader::WaitForMediation() {
    // The deadline lets the game start even if advertising never reports that it is ready.
    const float deadline = Time::Real() + MediationPatience;
    while (Loomkit::AdsManager::HasUnits() && !platform::Current().Advertisements->IsInitialized() &&
           Time::Real() < deadline)
        co_await NextFrame();
}

int GameLoader::PrepareRecords(InLevelProgress& run) {
    const bool isFirstLaunch = DayOn(MapId::Map1) == 0;
    SetCheckDone(CheckId::EquipFirstGun);
    SetCheckDone(CheckId::EquipNewGun);
    if (isFirstLaunch)
        OnFirstLunch();
    else
        DoIfNotFirstLunch();
    // A run that can be resumed takes precedence over both the intro and the menu.
    return SceneOfRun(run).value_or(isFirstLaunch ? IntroScene : StaticData::MenuScene);
}

std::optional<int> GameLoader::SceneOfRun(InLevelProgress& run) const {
    if (!run.InProgress)
        return std::nullopt;
    const Map* map = _staticData->Map(run.MapId);
    const int day = DayOn(run.MapId);
    // One past the last wave, or the last quest, means that all are done.
    if (!map || run.Wave < 0 || run.Wave > std::ssize(map->BalanceForLevel(day).Waves)) {
        Log::Warning("Cannot resume the run at wave {0} of map {1}", run.Wave, run.MapId);
        // Saved as ended, so that the next start does not try the same run again.
        run.InProgress = false;
        run.Save();
        return std::nullopt;
    }

    const QuestList* quests = map->Quest(day);
    // A bad quest number does not cost the player the run. With three quests a stored 5 becomes 3,
    // which means all done; without a list it becomes 0. The progress counted towards another
    // quest, so it starts over.
    if (const int quest = Clamp(run.CurrentQuest, 0, quests ? static_cast<int>(quests->size()) : 0);
        quest != run.CurrentQuest) {
        Log::Warning("The resumed run has no quest {0}", run.CurrentQuest);
        run.CurrentQuest = quest;
        run.CurrentQuestProgress = 0;
        run.Save();
    }
    return StaticData::MenuScene + map->SceneIndexFromMenuScene;
}

int GameLoader::DayOn(MapId map) const {
    // A map without a progress entry counts as day 0.
    const std::shared_ptr<MapProgressSave> progress = _saveData->Maps.ValueOr(map);
    return progress ? progress->Level : 0;
}

void GameLoader::DoIfNotFirstLunch() {
    SaveData& record = *_saveData;
    HeroDataManager heroes(record, *_staticData);
    // Comes first, because the steps below dereference a hero's record and copy its gun.
    heroes.KeepAHeroAndAGun();
    if (HeroSave& hero = *heroes.HeroSave(); hero.GunIds.empty()) {
        hero.GunIds = {hero.GunId};
        record.Save();
    }
    if (record.ActiveHeros.empty()) {
        record.ActiveHeros = {heroes.ActiveHero()};
        record.Save();
    }
    // Those who played before there were interstitials never get them.
    if (!IsCheckDone(CheckId::RegisterAfterInterstitialStarts)) {
        SetCheckDone(CheckId::NoMoreInterstitials);
        SetCheckDone(CheckId::RegisterAfterInterstitialStarts);
    }
}

void GameLoader::OnFirstLunch() {
    // Without this mark the next ordinary start would take the player for one from before
    // interstitials and turn them off.
    SetCheckDone(CheckId::RegisterAfterInterstitialStarts);
    SetCheckDone(CheckId::HideSpeedButton);
    SetDefaultGraphicsQuality();
}

void GameLoader::SetDefaultGraphicsQuality() {
    const platform::DeviceInfo& device = platform::Current().Device->Info();
    // Both figures must be met: 8 processors with 4000 megabytes give low quality. On iOS neither
    // counts.
    const bool isStrong =
        device.ProcessorCount >= HighQualityProcessors && device.GraphicsMemory >= HighQualityGraphicsMemory;
    _saveData->QualityId =
        isStrong || device.Platform == platform::PlatformKind::IOS ? QualityId::High : QualityId::Low;
    _saveData->Save();
}

bool GameLoader::IsCheckDone(CheckId check) const {
    return _saveData->Checks.Contains(check);
}

void GameLoader::SetCheckDone(CheckId check) {
    _saveData->Checks.Add(check);
}

} // namespace game
