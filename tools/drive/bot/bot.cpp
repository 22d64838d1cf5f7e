#include "drive/bot/bot.h"

#include "drive/bot/footwork.h"
#include "drive/bot/sight.h"
#include "drive/bot/skill_choice.h"
#include "drive/commands.h"
#include "engine/render/camera.h"
#include "game/hero/player_controller.h"

namespace drive {

using namespace game;

namespace {

/// What to tap when a component of that class is active: the object in one of its fields.
struct Answer {
    std::string_view Class;
    std::string_view Field;
};

constexpr Answer Answers[] = {
    // The menu's popups, whichever of them lies on top.
    {"PopupTutorial", "_maskButton"},
    {"PopupReward", "_closeButton"},
    {"PopupDailyReward", "_closeButton"},
    {"PopupReview", "_closeButton"},
    {"PopupReviewSupport", "_closeButton"},
    {"PopupSettings", "_closeButton"},
    {"AchievementsMenu", "_closeButton"},
    {"PopupGunGradeInfo", "_closeButton"},
    {"PopupItemInfo", "_closeButton"},
    {"PopupWeaponInfo", "_closeButton"},
    {"PopupGunGradesList", "_closeButton"},
    {"PopupItemsList", "_closeButton"},
    {"PopupGunsToSelectList", "_closeButton"},
    {"PopupSelectWeaponSlot", "_closeButton"},
    {"LevelUpMenu", "_noThanksButton"},
    {"WaveProgressMenu", "_nextWaveButton"},
    {"DeathMenu", "_closeButton"},
    {"GloryKillHelpMenu", "_joystick"},
    {"WinMenu", "_next"},
    {"GunTestWinMenu", "_next"},
    {"SurvivalMenu", "_next"},
    {"LoseMenu", "_menu"},
    {"LoseMenu", "_restart"},
    {"SelectLevelMenu", "_playButton"},
    {"SurvivalScreen", "_playButton"},
};

/// The bonus offer, which a bot that wants a video takes up.
constexpr Answer Refusal = {"AdsBonusMenu", "_noThanksButton"};

} // namespace

Bot::Bot(Driver& driver, bool walks, bool wantsVideo)
    : _driver(driver), _walks(walks), _wantsVideo(wantsVideo), _videoBoxesAtStart(driver.Watch().VideoBoxesFilled()) {}

void Bot::TakeTurn() {
    Act();
    _driver.Wait(ReactionTime);
}

void Bot::Act() {
    if (const Sight sight; !AnswerWindow(sight))
        Steer(sight);
}

bool Bot::AnswerWindow(const Sight& sight) {
    const auto answer = [&](const Answer& answer) {
        for (const Ref<Component>& window : sight.All(answer.Class))
            if (TapIfReached(ObjectInField(*window, answer.Field)))
                return true;
        return false;
    };
    if (!_wantsVideo && answer(Refusal))
        return true;
    if (std::ranges::any_of(Answers, answer))
        return true;
    // It lingers on the pause screen as a player does, long enough for the game to show what it does meanwhile.
    if (sight.All("PauseMenu").empty())
        _pausedSince.reset();
    else if (!_pausedSince)
        _pausedSince = Time::Real();
    else if (Time::Real() - *_pausedSince >= PauseLinger && answer({"PauseMenu", "_continueButton"}))
        return true;

    // Beside a way to refuse them, the cards cost a video.
    if (!sight.All("AdsBonusMenu").empty() && !_wantsVideo)
        return false;
    for (const Ref<Component>& window : sight.All("LevelUpMenu"))
        if (ObjectInField(*window, "_noThanksButton")->IsActiveInHierarchy())
            return false;
    const Ref<Component> card = ChooseSkill(sight.All("SkillButton"));
    return (card && TapIfReached(card->Object())) || MakeForPlay(sight);
}

bool Bot::MakeForPlay(const Sight& sight) {
    for (const Ref<Component>& maps : sight.All("SelectLevelMenu")) {
        if (ObjectInField(*maps, "_playButton")->IsActiveInHierarchy())
            return false;
        // A locked map has the way back to an open one, and a finished one the way on.
        const bool isLocked = ObjectInField(*maps, "_lockedButton")->IsActiveInHierarchy();
        return TapIfReached(ObjectInField(*maps, isLocked ? "_previousLevelButton" : "_nextLevelButton"));
    }
    if (!sight.All("SurvivalScreen").empty() || sight.All("ScreenManager").empty())
        return false;
    for (const Ref<Component>& tab : sight.All("ScreenButton"))
        if (tab->Object().Name() == "Levels")
            return TapIfReached(ObjectInField(*tab, "_button"));
    return false;
}

bool Bot::IsSeekingVideo() const {
    return _wantsVideo && _driver.Watch().VideoBoxesFilled() == _videoBoxesAtStart;
}

bool Bot::TapIfReached(Ref<SceneObject> target) {
    const std::optional<Vector2> point = target ? TouchablePoint(*target) : std::nullopt;
    if (point) {
        _thumb.Lift();
        Tap(_driver, *point);
    }
    return point.has_value();
}

bool Bot::TakeDetour(Vector3 position) {
    constexpr float Headway = 0.5f; ///< Metres.
    constexpr int Patience = 20;
    constexpr int DetourTurns = 10;
    constexpr float Turn = 137; ///< Degrees from one detour to the next, so that no two are alike.

    if (_heading == Vector::Zero || Distance(position, _lastPlace) > Headway) {
        _lastPlace = position;
        _stuckTurns = 0;
    } else if (++_stuckTurns > Patience) {
        _heading = Euler(0, Turn * static_cast<float>(++_detours), 0) * Vector::Forward;
        _detourTurnsLeft = DetourTurns;
        _stuckTurns = 0;
    }
    return std::exchange(_detourTurnsLeft, std::max(_detourTurnsLeft - 1, 0)) > 0;
}

void Bot::Steer(const Sight& sight) {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero || hero->IsDead() || !hero->IsRunning() || Time::Scale() == 0) {
        _thumb.Lift();
        return;
    }
    if (_walks && !TakeDetour(hero->Position()))
        _heading = ChooseHeading(*hero, sight, _heading, IsSeekingVideo());
    const SceneObject& camera = Camera::Main()->Object();
    _thumb.Steer({Dot(_heading, camera.Right()), Dot(_heading, Normalized(WithY(camera.Forward(), 0)))});
}

void AutoplayCommand(Driver& driver, const Arguments& arguments) {
    // Every third bot, not the first, so that a short script plays as it always has; and no random number is drawn,
    // so that the game's own turn out the same.
    constexpr int VideoTurn = 3;
    const bool wantsVideo = driver.Autoplays++ % VideoTurn == VideoTurn - 1;
    const bool hasGoal = arguments.Count() > 1;
    const float end = Time::Real() + arguments.Number(0);
    for (Bot bot(driver, true, wantsVideo); !hasGoal || FindActive(arguments.Word(1)).empty(); bot.TakeTurn()) {
        if (Time::Real() < end)
            continue;
        if (hasGoal)
            throw Failure("it was never active");
        break;
    }
}

} // namespace drive
