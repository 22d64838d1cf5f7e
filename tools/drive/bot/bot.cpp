#include "drive/bot/bot.h"

#include "drive/bot/footwork.h"
#include "drive/commands.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/hero/player_controller.h"

namespace drive {

using namespace game;

namespace {

constexpr float ReactionTime = 0.1f; ///< Seconds.

/// What to tap when a component of that class is active: the object in a field, or with none named its own.
struct Answer {
    std::string_view Class;
    std::string_view Field;
};

constexpr Answer Answers[] = {
    {"AdsBonusMenu", "_noThanksButton"},
    {"LevelUpMenu", "_noThanksButton"},
    {"SkillButton", ""},
    {"WaveProgressMenu", "_nextWaveButton"},
    {"DeathMenu", "_closeButton"},
    {"GloryKillHelpMenu", "_joystick"},
    {"WinMenu", "_next"},
    {"GunTestWinMenu", "_next"},
    {"SurvivalMenu", "_next"},
    {"LoseMenu", "_menu"},
    {"SelectLevelMenu", "_playButton"},
};

} // namespace

void Bot::TakeTurn() {
    if (!AnswerWindow())
        Steer();
    _driver.Wait(ReactionTime);
}

bool Bot::AnswerWindow() {
    std::unordered_map<std::string_view, Ref<Component>> active;
    World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
        if (!dynamic_cast<SystemComponent*>(&component))
            active.emplace(Classes::NameOf(typeid(component)), component);
    });
    for (const Answer& answer : Answers) {
        const auto window = active.find(answer.Class);
        if (window == active.end())
            continue;
        const Ref<SceneObject> target =
            answer.Field.empty() ? Ref(window->second->Object()) : ObjectInField(*window->second, answer.Field);
        if (const std::optional<Vector2> point = target ? TouchablePoint(*target) : std::nullopt) {
            _thumb.Lift();
            Tap(_driver, *point);
            return true;
        }
    }
    return false;
}

void Bot::Steer() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero || hero->IsDead() || !hero->IsRunning() || Time::Scale() == 0) {
        _thumb.Lift();
        return;
    }
    _heading = ChooseHeading(*hero, _heading);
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
