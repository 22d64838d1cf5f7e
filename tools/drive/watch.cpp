/*
 * Looks at the game at intervals for newly opened windows, filled video boxes and time that runs
 * when it should stand still. AfterFrame builds one Sight for each look and hands it to all three
 * checks, so none of them searches on its own. What is remembered between looks lets an opening be
 * logged once and a stretch of running time be measured.
 */
#include "drive/watch.h"

#include "drive/bot/sight.h"
#include "drive/commands.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "game/level/enemy_generator.h"
#include "game/level/zones/action_zone.h"

namespace drive {

using namespace engine;

namespace {

struct Window {
    std::string_view Class;
    std::string_view Group; ///< The field of the canvas group that it fades, if it has one of its own.
    bool HoldsTime;         ///< Time must not run while it is fully shown.
};

// Every row is logged when it opens, but only those with `HoldsTime` are judged for running time.
// Where several of these are fully shown, the earliest row is the one named. A `Group` that is not
// empty must be a real field of its class, or ObjectInField throws.
constexpr Window Windows[] = {
    {"PauseMenu", "", true},
    {"DeathMenu", "_overlayCanvasGroup", true},
    {"LevelUpMenu", "_canvasGroup", true},
    {"AdsBonusMenu", "_canvasGroup", true},
    {"GloryKillHelpMenu", "_help", true},
    {"WaveProgressMenu", "", false},
    {"WinMenu", "", false},
    {"GunTestWinMenu", "", false},
    {"LoseMenu", "", false},
    {"SurvivalMenu", "", false},
};

void LogReached(std::string_view name) {
    Log::Info("drive: reached {}", name);
}

/// As much of it as is seen: 1 once every fade in and above it is over.
float Opacity(Component& window, std::string_view group) {
    float opacity = 1;
    for (Ref<SceneObject> object = &window.Object(); object; object = object->Parent())
        if (const Ref<CanvasGroup> fade = object->GetComponent<CanvasGroup>())
            opacity *= fade->Alpha();
    if (!group.empty())
        if (const Ref<SceneObject> own = ObjectInField(window, group))
            if (const Ref<CanvasGroup> fade = own->GetComponent<CanvasGroup>())
                opacity *= fade->Alpha();
    return opacity;
}

} // namespace

void Watch::AfterFrame() {
    const float now = Time::Real();
    if (now < _nextLook)
        return;
    _nextLook = now + LookInterval;
    const Sight sight;
    NoteReached(sight);
    WatchVideoBoxes(sight);
    JudgeTime(sight, now);
}

void Watch::NoteReached(const Sight& sight) {
    if (const Ref<game::EnemyGenerator> level = game::EnemyGenerator::Instance(); level && level != _level) {
        _level = level;
        LogReached("level");
    }
    for (const Window& window : Windows) {
        const bool isOpen = !sight.All(window.Class).empty();
        // `insert` tells whether the name was new to the set, so a window is logged once for each
        // opening. Erasing it on closing lets the next opening count again.
        if (isOpen && _open.insert(window.Class).second)
            LogReached(window.Class);
        else if (!isOpen)
            _open.erase(window.Class);
    }
}

void Watch::WatchVideoBoxes(const Sight& sight) {
    // Adding the same method twice does nothing.
    for (const Ref<Component>& box : sight.All("AdsLootBox"))
        if (const Ref<SceneObject> zone = ObjectInField(*box, "_actionZone"))
            if (const Ref<game::ActionZone> done = zone->GetComponent<game::ActionZone>())
                done->EventDone.Add(this, &Watch::OnVideoBoxFilled);
    for (const Ref<Component>& box : sight.All("AdsBonusLootBox"))
        static_cast<game::ActionZone&>(*box).EventDone.Add(this, &Watch::OnBonusBoxFilled);
}

void Watch::OnVideoBoxFilled() {
    ++_videoBoxesFilled;
    LogReached("AdsLootBox");
}

void Watch::OnBonusBoxFilled(game::ActionZone& box) {
    // While it is away, the box offers nothing.
    if (!ObjectInField(box, "_content")->IsActive())
        return;
    ++_videoBoxesFilled;
    LogReached("AdsBonusLootBox");
}

void Watch::JudgeTime(const Sight& sight, float now) {
    constexpr float FullyShown = 0.99f;
    const Window* under = nullptr;
    for (const Window& window : Windows)
        for (const Ref<Component>& shown : sight.All(window.Class))
            if (window.HoldsTime && !under && Opacity(*shown, window.Group) >= FullyShown)
                under = &window;
    // A stretch ends at the first look that finds no such window fully shown or time at a
    // standstill, and the next is measured from zero. `_found` is left alone, so a finding
    // outlives its stretch.
    if (!under || Time::Scale() <= 0) {
        _runningSince.reset();
        _isFoundGoingOn = false;
        return;
    }
    if (!_runningSince) {
        _runningSince = now;
        _isFoundGoingOn = false;
    }
    const float seconds = now - *_runningSince;
    if (seconds < Sustained)
        return;
    // Until Forget, only the stretch that made the finding may renew it. One that starts at 10.0
    // is recorded from 11.5 on, with `seconds` growing at each look, and the single log line gives
    // its start, 11.5 - 1.5 = 10.0. If Forget comes midway, the next look records the same stretch
    // again at its full length, without logging it twice.
    if (!_found || _isFoundGoingOn) {
        if (!_isFoundGoingOn)
            Log::Info("drive: time runs at {} under {}, {:.1f} s of the real clock into the run", Time::Scale(),
                      under->Class, now - seconds);
        _found = TimeUnderWindow{std::string(under->Class), seconds, Time::Scale()};
        _isFoundGoingOn = true;
    }
}

} // namespace drive
