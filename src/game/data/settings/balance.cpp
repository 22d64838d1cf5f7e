/*
 * Describes waves as packs of timed spawns and tells which enemy comes at which step. On loading,
 * a wave may first rebuild its packs from another wave or by a multiplier, and only then is its
 * total time worked out. A day hands out its waves by index.
 */
#include "game/data/settings/balance.h"

#include "engine/core/calendar.h"
#include "game/foundation/extensions.h"

namespace game {
namespace {

constexpr float MinStepTime = 0.01f;

} // namespace

REGISTER_CLASS(BalanceForLevel);

void BalancePack::Bind(Fields& fields) {
    FIELDS(fields, EnemyTypeId, Count, Time);
}

void BalanceSettings::Bind(Fields& fields) {
    FIELDS(fields, Enemys, MaxEnemyOnScreen, MinEnemyOnScreen);
}

void BalanceSettings::OnLoaded() {
    float seconds = 0;
    for (const BalancePack& pack : Enemys)
        seconds += pack.Time * static_cast<float>(pack.Count);
    _generationTime = FormatSpan(FromSeconds(seconds), "mm.ss");
}

int BalanceSettings::MaxCountOfEnemy() const {
    // Pauses are steps of the kind `NotSet`, so they are taken off the total.
    return EnemiesCountWithPauses() - CountOfEnemy(game::EnemyTypeId::NotSet);
}

int BalanceSettings::EnemiesCountWithPauses() const {
    int count = 0;
    for (const BalancePack& pack : Enemys)
        count += pack.Count;
    return count;
}

int BalanceSettings::CountOfEnemy(game::EnemyTypeId kind) const {
    int count = 0;
    for (const BalancePack& pack : Enemys)
        if (pack.EnemyTypeId == kind)
            count += pack.Count;
    return count;
}

OrderedSet<EnemyTypeId> BalanceSettings::EnemyTypes() const {
    OrderedSet<game::EnemyTypeId> kinds;
    for (const BalancePack& pack : Enemys)
        kinds.Add(pack.EnemyTypeId);
    return kinds;
}

// With packs of 3 and 2 steps, step 4 passes the first as 4 - 3 = 1, which lies in the second;
// step 5 is past the end.
const BalancePack* BalanceSettings::Pack(int step) const {
    for (const BalancePack& pack : Enemys) {
        if (step < pack.Count)
            return &pack;
        step -= pack.Count;
    }
    return nullptr;
}

EnemyTypeId BalanceSettings::EnemyTypeId(int step) const {
    const BalancePack* pack = Pack(step);
    return pack ? pack->EnemyTypeId : game::EnemyTypeId::NotSet;
}

float BalanceSettings::Time(int step) const {
    const BalancePack* pack = Pack(step);
    return pack ? pack->Time : 0;
}

std::vector<BalancePack> BalanceSettings::ScaledPacks(float factor) const {
    std::vector<BalancePack> packs = Enemys;
    for (BalancePack& pack : packs) {
        if (pack.IsPause())
            continue;
        const auto oldCount = static_cast<float>(pack.Count);
        // A pack of 10 at 1 second, scaled by 2.5, becomes 25 at 0.4 seconds, still 10 seconds in
        // all. The lower bound of 1 also keeps the next division from meeting 0. A pack held at
        // the minimum step time takes longer than before.
        pack.Count = std::max(1, FloorToInt(factor * oldCount));
        pack.Time = std::max(MinStepTime, pack.Time * oldCount / static_cast<float>(pack.Count));
    }
    return packs;
}

void BalanceWave::Bind(Fields& fields) {
    BalanceSettings::Bind(fields);
    FIELDS(fields, WaveTypeId, BossId, Duration, _generateFrom, _hardValue);
}

void BalanceWave::OnLoaded() {
    // Without a source the wave scales its own packs.
    if (_generateFrom || _hardValue != 1)
        Enemys = (_generateFrom ? *_generateFrom : *this).ScaledPacks(_hardValue);
    BalanceSettings::OnLoaded();
}

void BalanceForLevel::Bind(Fields& fields) {
    FIELDS(fields, Waves, SkillsList);
}

const BalanceWave& BalanceForLevel::Wave(int index) const {
    return ArrayExtensions::Nearest(Waves, index);
}

} // namespace game
