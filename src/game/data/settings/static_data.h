#pragma once

#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_social_data.h"
#include "game/data/settings/map.h"
#include "game/data/settings/rewards.h"

namespace game {

struct LevelUpAble;

/// The root of the game's settings, authored in settings/game: the economy, the experience table, the prize tables,
/// and the settings of every gun, attachment, hero, item and map.
class StaticData final : public Settings {
public:
    static constexpr float SpeedChangeAnimTime = 0.4f; ///< Seconds in which an enemy comes to a new speed.
    static constexpr float NextDayMoreEnemiesConst = 0.1f;
    static constexpr int MenuScene = 2;
    static constexpr int MaxGunsCount = 1;      ///< That a hero carries.
    static constexpr int SkillsLimit = 6;       ///< Different skills in one run.
    static constexpr int AdsPauseSeconds = 180; ///< Between two interstitials, unscaled.
    static constexpr bool IsInLevelAdsEnabled = true;
    static constexpr bool IsDayRewardGradeAdsEnabled = true;
    static constexpr bool IsSkillLimitationEnabled = true;
    static constexpr int AdsBonusSkillRate = 100;     ///< Seconds of game time between two offers of a bonus skill.
    static constexpr int AdsBonusSkillFirstLevel = 2; ///< The first map's day from which they are made.
    /// An upgrade that lacks no more than this offers what is missing for an advertisement.
    static constexpr int MaxPartsForAds = 2;
    static constexpr int MaxGoldForAds = 1500;
    static constexpr bool IsBloomEnabled = false;
    static constexpr game::Level LastLevel = game::Level::Level20;

    /// The share by which damage to the hero grows with each map opened after the first.
    static float EachNextMapMoreDamageAddConst();

    void Bind(Fields& fields) override;
    void OnLoaded() override;

    /// These log an id that has no settings, and give null.
    const game::GunSettings* GunSettings(GunId id) const;
    const GunGradeSettings* GradeSettings(GunGradeId id) const;
    const game::HeroSettings* HeroSettings(HeroId id) const;
    const HeroItemSettings* HeroItem(HeroItemId id) const;
    /// Quietly.
    bool HasSettings(GunId id) const { return _gunSettings.Contains(id); }
    bool HasSettings(HeroId id) const { return _heroSettings.Contains(id); }
    const game::Map* Map(MapId id) const;
    const MapLevel* Level(LevelId id) const;
    /// The prizes of that opening of the chest, counted from 0; none for a chest without a list.
    PrizeList ChestReward(RewardChestTypeId chest, int index) const;

    const game::GameSocialData& GameSocialData() const { return *_gameSocialData; }
    const game::DailyRewardData& DailyRewardData() const { return _dailyRewardData; }
    std::vector<MapId> MapsIds() const { return _maps.Keys(); }
    int GradeMaxCount() const { return _gradeMaxCount; }
    int SkillsAmount() const { return _skillsAmount; }
    int StartLevelEnergy() const { return _startLevelEnergu; }
    int MaxEnergy() const { return _maxEnergy; }
    float UpdateEnergyTime() const { return _updateEnergyTime; }
    int MaxReviveCount() const { return static_cast<int>(_reviveCost.size()); }
    int MaxReshuffleCount() const { return static_cast<int>(_reshuffleCost.size()); }

    /// An index beyond one of these tables counts as its nearest end.
    int PartsToLevelUp(game::Level level) const;
    int ReviveCost(int index) const;
    int ReshuffleCost(int index) const;
    const PrizeList& DailyPrizes(int week) const;
    /// `run` is the day, counted across the maps. A wave that the day does not have gives no prizes.
    PrizeList Rewards(int run, int wave) const;
    PrizeList Rewards(int run) const;

    /// The coins that the next level costs.
    int GradeCost(const LevelUpAble& save) const;

    /// Of the guns in `from`, or of all when it is not given.
    std::vector<GunId> GunsByRarity(RarityId rarity, const std::optional<std::vector<GunId>>& from,
                                    bool orLessRarity) const;
    std::vector<HeroItemId> HeroItemsByRarity(RarityId rarity, bool orLessRarity) const;
    std::vector<GunGradeId> GunGradesByRarity(RarityId rarity, bool orLessRarity) const;
    /// Any rarity below the given one; for `Common`, that.
    static RarityId ThisOrLessRarity(RarityId rarity);
    /// How many parts of a lower rarity are worth `count` of a higher one.
    int CardsCountLessRarity(int count, RarityId startRarity, RarityId newRarity) const;

    /// Logs an error for every gap in the tables.
    void Validate() const;
    /// Logs which equipment the days' prizes repeat, and how many parts of each they give in all.
    void CheckPrizes() const;

    float VictimStayTime = 7; ///< Seconds that an enemy waits for its glory kill.
    float RigidbodyFlyForce = 0;
    float EnemyUpdateTime = 0;
    float RegenerationTime = 1;
    float StayAccuracy = 0.2f; ///< The factor on a gun's spread while the hero stands still.
    int HealCost = 20;         ///< Gems, after a wave.
    std::vector<int> LevelXp;  ///< The total experience at which each level of a run ends. Generated if not given.
    float SkillGradeConst = 0.25f;
    float PassiveSkillGradeConst = 0.1f;
    int LessRarityCountConst = 2;
    int AdsGoldReward = 1000;

private:
    void FillLevelXp();

    std::vector<int> _reviveCost;    ///< Gems, for the first, second and later ones of a run.
    std::vector<int> _reshuffleCost; ///< The same for drawing a skill choice again.
    int _startLevelEnergu = 5;
    int _maxEnergy = 25;
    float _updateEnergyTime = 600; ///< Seconds for one point.
    int _skillsAmount = 3;         ///< In one choice.
    int _gradeMaxCount = 5;
    std::vector<int> _partsToLevelUp{2, 4, 10, 30, 60};
    OrderedMap<HeroItemId, Asset<HeroItemSettings>> _heroItems;
    OrderedMap<HeroId, Asset<game::HeroSettings>> _heroSettings;
    OrderedMap<GunId, Asset<game::GunSettings>> _gunSettings;
    OrderedMap<GunGradeId, Asset<GunGradeSettings>> _gunGradesSettings;
    OrderedMap<MapId, Asset<game::Map>> _maps;
    OrderedMap<LevelId, Asset<MapLevel>> _levels;
    OrderedMap<RewardChestTypeId, Asset<RewardList>> _chestRewards;
    std::vector<PrizeList> _dailyPrizes;          ///< By week; one prize a day.
    std::vector<std::vector<PrizeList>> _rewards; ///< By day across the maps, then by wave.
    game::DailyRewardData _dailyRewardData;
    int _gunLevelUpPriceStart = 200;
    int _gunLevelUpPriceStep = 600;
    Asset<game::GameSocialData> _gameSocialData;
    int _step = 5; ///< Each level of a run takes this much more experience than the one before.
    int _stepsCount = 100;
};

} // namespace game
