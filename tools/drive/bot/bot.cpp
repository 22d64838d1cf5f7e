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
    {"AdsBonusMenu", "_noThanksButton"},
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
};

} // namespace

void Bot::TakeTurn() {
    Act();
    _driver.Wait(ReactionTime);
}

void Bot::Act() {
    if (const Sight sight; !AnswerWindow(sight))
        Steer(sight);
}

bool Bot::AnswerWindow(const Sight& sight) {
    for (const Answer& answer : Answers)
        for (const Ref<Component>& window : sight.All(answer.Class))
            if (TapIfReached(ObjectInField(*window, answer.Field)))
                return true;
    // Beside a way to refuse them, the cards cost a video.
    if (!sight.All("AdsBonusMenu").empty())
        return false;
    for (const Ref<Component>& window : sight.All("LevelUpMenu"))
        if (ObjectInField(*window, "_noThanksButton")->IsActiveInHierarchy())
            return false;
    const Ref<Component> card = ChooseSkill(sight.All("SkillButton"));
    return card && TapIfReached(card->Object());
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
        _heading = ChooseHeading(*hero, sight, _heading);
    const SceneObject& camera = Camera::Main()->Object();
    _thumb.Steer({Dot(_heading, camera.Right()), Dot(_heading, Normalized(WithY(camera.Forward(), 0)))});
}

void AutoplayCommand(Driver& driver, const Arguments& arguments) {
    const bool hasGoal = arguments.Count() > 1;
    const float end = Time::Real() + arguments.Number(0);
    for (Bot bot(driver); !hasGoal || FindActive(arguments.Word(1)).empty(); bot.TakeTurn()) {
        if (Time::Real() < end)
            continue;
        if (hasGoal)
            throw Failure("it was never active");
        break;
    }
}

} // namespace drive
