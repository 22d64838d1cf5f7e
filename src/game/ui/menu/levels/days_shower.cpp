/*
 * Shows a row of days with percentage, state and best prize, and animates the step from the last
 * played progress to the present one. DaysShower::Init stops running tweens, draws the earlier
 * progress and lets one DayIcon count up. Its callback, MoveOn, redraws the row with the new
 * progress and, where the window has to shift, slides it by one tile and draws it again round the
 * new day.
 */
#include "game/ui/menu/levels/days_shower.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"

namespace game {

REGISTER_CLASS(DayIcon);
REGISTER_CLASS(DaysShower);

namespace {

constexpr int WholeDay = 100;
constexpr float OtherDayScale = 0.8f;
constexpr float SlideDelay = 0.2f;

/// The last wave is a bonus, and no part of the way through the day.
int DayPercent(const MapProgressSave& save, const BalanceForLevel& day) {
    // With one wave the divisor below would be zero, and with none the unsigned size would wrap
    // round, so Progress itself serves as the percentage.
    if (day.Waves.size() < 2)
        return save.Progress;
    const auto waves = static_cast<float>(day.Waves.size() - 1);
    // Five waves count as four: Wave 1 with Progress 50 gives 25 + 12.5, which is rounded down to
    // 37.
    return static_cast<int>(
        std::floor(static_cast<float>(save.Wave) / waves * WholeDay + static_cast<float>(save.Progress) / waves));
}

/// Parts of what the player already has are shown only by their kind.
Asset<Sprite> PictureOf(const CountAble& prize) {
    const SaveData& owned = Data().SaveData();
    if (const auto* gun = dynamic_cast<const PriseGun*>(&prize))
        return owned.Guns.Contains(gun->Id) ? Visuals().Icon(PrizeId::Gun) : Visuals().Icon(gun->Id);
    if (const auto* grade = dynamic_cast<const PrizeGunGrade*>(&prize))
        return owned.GunGrades.Contains(grade->Id) ? Visuals().Icon(PrizeId::GunGrade) : Visuals().Icon(grade->Id);
    if (const auto* item = dynamic_cast<const PrizeHeroItem*>(&prize))
        return owned.HeroItems.Contains(item->Id) ? Visuals().Icon(PrizeId::HeroItem) : Visuals().Icon(item->Id);
    if (const auto* random = dynamic_cast<const PrizeRandom*>(&prize))
        return Visuals().Icon(random->Id);
    // A reference cast throws std::bad_cast if the prize is no GoldAble either, where a pointer
    // cast would give null.
    return Visuals().Icon(dynamic_cast<const GoldAble&>(prize).Id);
}

/// The first prize of the wave before the bonus wave.
Asset<Sprite> BestPrizePicture(MapId map, int day) {
    // Of five waves, index 4 is the bonus and 3 is used. The size becomes an int before the
    // subtraction, so a day with fewer than two waves gives a negative index and no picture.
    const int wave = static_cast<int>(Data().LevelsDataManager().BalanceForLevel(map, day).Waves.size()) - 2;
    if (wave >= 0)
        for (const auto& prize : Data().PrizeManager().Prizes(map, day, wave, false))
            if (prize)
                return PictureOf(*prize);
    return {};
}

} // namespace

void DayIcon::Bind(Fields& fields) {
    FIELDS(fields, _dayText, _progressText, _locked, _current, _finished, _progressBack, _prizeIcon, _prizeIconLocked);
}

void DayIcon::Init(int day, const MapProgressSave& save, MapId map) {
    const LevelsDataManager& levels = Data().LevelsDataManager();
    const bool isCurrent = day == save.Level;
    Object().SetLocalScale(Vector3(isCurrent ? 1 : OtherDayScale));
    _dayNumber = levels.GetMapLevelDay(map, day) + 1;
    ShowDay();
    ShowProgress(DayPercent(save, levels.BalanceForLevel(map, day)));
    _progressBack->SetActive(isCurrent && (save.Wave > 0 || save.Progress > 0));
    _locked->SetActive(day > save.Level);
    _current->SetActive(isCurrent);
    _finished->SetActive(day < save.Level);
    // Kept as the starting point that AnimateProgress compares with.
    _save = save;
    ShowBestPrize(map, day);
}

void DayIcon::OnWake() {
    LocalizationManager::LocalizationChanged().Add(this, &DayIcon::ShowDay);
}

void DayIcon::ShowDay() {
    _dayText->SetText(Localize(DayKey, _dayNumber));
}

void DayIcon::ShowProgress(int percent) {
    _progressValue = percent;
    _progressText->SetText(Format("{0} %", percent));
}

void DayIcon::ShowBestPrize(MapId map, int day) {
    const Asset<Sprite> picture = BestPrizePicture(map, day);
    for (const Ref<Image>& image : {_prizeIcon, _prizeIconLocked}) {
        image->SetSprite(picture);
        // An empty picture hides both images.
        image->Object().SetActive(static_cast<bool>(picture));
    }
}

void DayIcon::AnimateProgress(const MapProgressSave& save, float time, Action<> callback) {
    // For DaysShower this means that MoveOn does not run and the row stays as Init drew it.
    if (_save.Level == save.Level && _save.Wave == save.Wave && _save.Progress == save.Progress)
        return;
    _current->SetActive(true);
    Tweens::Kill(this);
    // A changed level means the day on this tile is over, so it counts up to 100 and not to the
    // percentage of the following day.
    const int percent =
        _save.Level != save.Level ? WholeDay : DayPercent(save, Data().LevelsDataManager().BalanceForLevel());
    Tweens::Value(this, static_cast<float>(_progressValue), static_cast<float>(percent), time,
                  [this](float value) { ShowProgress(RoundToInt(value)); })
        .SetEase(Ease::Linear)
        .OnComplete(std::move(callback));
}

void DaysShower::Bind(Fields& fields) {
    FIELDS(fields, _dayIcons, _container);
}

void DaysShower::OnWake() {
    _startPosition = _container->AnchoredPosition();
    // Needs at least two tiles. With the first at x 0 and the second at 200 this is -200, a move
    // to the left.
    _indent = _dayIcons.at(0)->Object().LocalPosition().x - _dayIcons.at(1)->Object().LocalPosition().x;
}

void DaysShower::Init(MapId map, float time, bool /*isFinished*/) {
    // An animation left running would put its own map's days back over these.
    Tweens::Kill(_container);
    for (const Ref<DayIcon>& icon : _dayIcons)
        Tweens::Kill(icon);

    LevelsDataManager& levels = Data().LevelsDataManager();
    const MapProgressSave save = levels.MapProgress(map);
    if (map != levels.CurrentMap())
        return InitData(save, save.Level, map);

    // The animation covers one day at most, so a wider gap is closed before the earlier progress
    // is read below.
    if (std::abs(levels.LastPlayedMapProgress().Level - save.Level) > 1)
        levels.CopyMapProgress();
    const MapProgressSave before = levels.LastPlayedMapProgress();
    const int playedDay = before.Level;
    // A time of 2.2 gives 1 second for counting and 1 for sliding, with the delay of 0.2 between
    // them.
    const float stepTime = (time - SlideDelay) * 0.5f;
    InitData(before, playedDay, map);
    // InitData starts the row one day early, so in mid-map day 3 is on tile 1, after day 2. Day 0
    // has none before it and is on tile 0.
    _dayIcons[playedDay == 0 ? 0 : 1]->AnimateProgress(save, stepTime,
                                                       {this, [=, this] { MoveOn(save, playedDay, map, stepTime); }});
}

void DaysShower::MoveOn(const MapProgressSave& save, int playedDay, MapId map, float time) {
    InitData(save, playedDay, map);
    // No slide is needed from day 0, as the windows for days 0 and 1 both start at 0, nor past
    // LastFirstDay, where the window has stopped moving.
    if (playedDay > 0 && playedDay != save.Level && playedDay <= LastFirstDay(map))
        _container->AnchoredMoveTo(_startPosition + Vector2(_indent, 0), time)
            .SetEase(Ease::InOutBack)
            .SetDelay(SlideDelay)
            .SetId(_container)
            .OnComplete({this, [=, this] { InitData(save, save.Level, map); }});
    // Runs once the slide is set up, without waiting for it to end.
    Data().LevelsDataManager().CopyMapProgress();
}

void DaysShower::InitData(const MapProgressSave& save, int level, MapId map) {
    // With a last first day of 8, level 5 starts the row at 4, level 10 at 8 and level 0 at 0. The
    // outer max also covers a map with fewer days than tiles.
    int day = std::max(std::min(level - 1, LastFirstDay(map)), 0);
    for (const Ref<DayIcon>& icon : _dayIcons)
        icon->Init(day++, save, map);
    // Takes back the slide as the tiles take on days one later, so the row seems to stay where it
    // slid to.
    _container->SetAnchoredPosition(_startPosition);
}

int DaysShower::LastFirstDay(MapId map) const {
    // For a value of 10 and three tiles this is 8, and the tiles then show days 8, 9 and 10.
    return Data().LevelsDataManager().Map(map)->DaysToUnlockNextMap - static_cast<int>(_dayIcons.size()) + 1;
}

} // namespace game
