#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content_files.h"
#include "engine/scene/blueprint.h"
#include "game/foundation/ids/level_ids.h"
#include "support/engine_test.h"

#include <algorithm>
#include <regex>

namespace game {
namespace {

using namespace engine;

/// Writes down the clip events that it hears.
class ClipEventLog final : public Component {
public:
    void Bind(Fields& fields) override {
        METHOD(fields, OnEvent);
        METHOD(fields, OnEnded);
    }

    std::string Heard;

private:
    void OnEvent() { Heard += "Event "; }
    void OnEnded() { Heard += "Ended "; }
};
REGISTER_CLASS(ClipEventLog);

class EnemyAnimation : public EngineTest {
protected:
    /// Every kind that has both files: the first test reports those that do not.
    static std::vector<EnemyTypeId> AllKinds() {
        std::vector<EnemyTypeId> kinds = EnumValues<EnemyTypeId>();
        std::erase_if(kinds,
                      [](EnemyTypeId kind) { return kind == EnemyTypeId::NotSet || !MissingFile(kind).empty(); });
        return kinds;
    }

    /// The name of the kind's model and controller.
    static std::string FileOf(EnemyTypeId kind) {
        std::string file = std::regex_replace(EnumName(kind), std::regex("([a-z]|TV)([A-Z])"), "$1_$2");
        std::ranges::transform(file, file.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return file;
    }

    /// The content path of the model or controller that the kind lacks, if any.
    static std::string MissingFile(EnemyTypeId kind) {
        const std::string model = "models/enemies/" + FileOf(kind), controller = "animators/enemies/" + FileOf(kind);
        if (!Blueprint::Exists(model))
            return model;
        return ContentFiles::Find(controller, {".yaml"}) ? "" : controller;
    }

    /// The classes of the kind's template in the catalogue; none while it lacks one or does not load, which the loading
    /// check reports.
    static std::vector<std::string> ClassesOf(EnemyTypeId kind) {
        const Node* kinds = ContentFiles::Yaml("settings/catalogue/enemies").Find("_enemies");
        const Node* path = kinds && kinds->IsMap() ? kinds->Find(EnumName(kind)) : nullptr;
        std::vector<std::string> classes;
        try {
            if (path && path->IsScalar() && Blueprint::Exists(path->Text()))
                for (const Blueprint::Part& part : Blueprint::Of(path->Text()).Components)
                    classes.push_back(part.Key);
        } catch (const ContentError&) {
        }
        return classes;
    }

    /// Replaces the previous figure with this kind's model and controller.
    void Show(EnemyTypeId kind) {
        const std::string file = FileOf(kind);
        if (Figure)
            Figure->Destroy();
        Figure = &Spawn(fmt::format(
            "{{extends: models/enemies/{0}, Animator: {{_controller: animators/enemies/{0}}}, ClipEventLog: {{}}}}",
            file));
        Animation = Figure->GetComponent<Animator>();
    }

    void Set(std::string_view flag, bool value) { Animation->SetBool(AnimatorId(flag), value); }
    bool IsIn(std::string_view state) const { return Animation->CurrentState().Name == AnimatorId(state); }
    bool IsLying() const { return Animation->GetBool(AnimatorId("IsFallState")); }

    /// The events that come before the game takes the flag's clip for ended.
    std::string EventsOf(std::string_view flag) {
        Set(flag, true);
        Run(0.25f);
        EXPECT_TRUE(IsIn(flag));
        EXPECT_TRUE(RunUntil([&] { return Animation->CurrentState().NormalizedTime >= 0.95f; }, 3));
        return Figure->GetComponent<ClipEventLog>()->Heard;
    }

    /// The median speed of a foot while it is down, as a share of the body's; none for one that never comes down, as a
    /// flier's does not.
    std::optional<float> Slip(const SceneObject& foot, float speed) {
        constexpr float Flying = 0.5f; // Metres above the ground that no walker's foot stays.
        Animation->SetFloat(AnimatorId("Speed"), speed);
        Run(0.3f);
        std::vector<Vector3> track;
        for (int frame = 0; frame < 90; ++frame) {
            Figure->SetPosition(Figure->Position() + Vector3(0, 0, speed * Engine::SimulatedFrame));
            Step();
            track.push_back(foot.Position());
        }
        const float lowest = std::ranges::min(track, {}, [](Vector3 point) { return point.y; }).y;
        if (lowest > Flying)
            return std::nullopt;
        const float ground = lowest + 0.02f;
        std::vector<float> slips;
        for (size_t i = 1; i < track.size(); ++i)
            if (track[i - 1].y < ground && track[i].y < ground)
                slips.push_back(Distance(track[i - 1], track[i]) / Engine::SimulatedFrame / speed);
        std::ranges::sort(slips);
        return slips.at(slips.size() / 2);
    }

    Ref<SceneObject> Figure;
    Ref<Animator> Animation;
};

// These checks play each kind's clips on its own model, so they find both by the kind's id in snake case.
TEST_F(EnemyAnimation, EveryKindHasAModelAndAControllerNamedAfterIt) {
    for (const EnemyTypeId kind : EnumValues<EnemyTypeId>())
        if (const std::string missing = MissingFile(kind); kind != EnemyTypeId::NotSet && !missing.empty())
            ADD_FAILURE() << "EnemyTypeId " << EnumName(kind) << " has no " << missing
                          << ": the animation checks play a kind's model models/enemies/" << FileOf(kind)
                          << " with its controller animators/enemies/" << FileOf(kind);
}

TEST_F(EnemyAnimation, EveryKindStrikesAndDies) {
    for (const EnemyTypeId kind : AllKinds()) {
        SCOPED_TRACE(EnumName(kind));
        Show(kind);
        // A bomb's attack is its fuse, which waits for no event.
        if (!Contains(ClassesOf(kind), "ZombieExplosible"))
            EXPECT_EQ(EventsOf("Attack"), "Event ");
        const Ref<SceneObject> screen = Figure->FindDescendant("Screen");
        const float height = screen->Position().y;
        Set("Dead", true);
        Run(2.2f);
        EXPECT_TRUE(IsIn("Death"));
        EXPECT_LT(screen->Position().y, height * 0.8f);
    }
}

// The code waits a quarter of a second for a new state, and takes a longer fade for the old one.
TEST_F(EnemyAnimation, EveryChangeOfStateIsOverWithinAQuarterOfASecond) {
    for (const EnemyTypeId kind : AllKinds()) {
        const std::string path = "animators/enemies/" + FileOf(kind);
        for (const AnimatorLayer& layer : Asset<AnimatorController>(path)->AllLayers()) {
            for (const AnimatorTransition& change : layer.FromAny)
                EXPECT_LE(change.Fade, 0.25f) << path << " to " << layer.States[change.To].Name.Name();
            for (const AnimatorState& state : layer.States)
                for (const AnimatorTransition& change : state.Exits)
                    EXPECT_LE(change.Fade, 0.25f) << path << " from " << state.Name.Name();
        }
    }
}

// Each class waits for these events of its casts, whatever kind carries it.
TEST_F(EnemyAnimation, CastsHaveTheEventsThatTheirKindsWaitFor) {
    const std::tuple<const char*, const char*, const char*> casts[] = {{"OneHanded", "Cast", "Event "},
                                                                       {"HeadThrower", "Cast", "Event "},
                                                                       {"OrbBoss", "Cast", "Event "},
                                                                       {"Jumper", "Cast", "Event Ended "},
                                                                       {"SpiderBoss", "Cast", "Event "},
                                                                       {"SpiderBoss", "Cast2", "Event "},
                                                                       {"Venom", "Cast", "Event Ended "},
                                                                       {"Venom", "Cast2", "Event "},
                                                                       {"ScreenHandBoss", "Cast", "Event Ended "},
                                                                       {"ScreenHandBoss", "Cast2", "Event Ended "},
                                                                       {"Rugby", "Cast", ""},
                                                                       {"ShieldEnemy", "Scream", ""}};
    for (const EnemyTypeId kind : AllKinds())
        for (const std::string& kindClass : ClassesOf(kind))
            for (const auto& [castClass, flag, events] : casts)
                if (kindClass == castClass) {
                    Show(kind);
                    EXPECT_EQ(EventsOf(flag), events) << EnumName(kind) << " " << flag;
                }
}

TEST_F(EnemyAnimation, FeetStayPlantedAtAWalkAndARun) {
    for (const EnemyTypeId kind : AllKinds()) {
        Show(kind);
        Ref<SceneObject> foot;
        for (const char* name : {"RightFoot", "RightToe2", "RightTip1"})
            foot = foot ? foot : Figure->FindDescendant(name);
        for (const float speed : {1.2f, 3.f})
            if (const std::optional<float> slip = Slip(*foot, speed))
                EXPECT_LT(*slip, 0.15f) << EnumName(kind) << " at " << speed;
    }
}

TEST_F(EnemyAnimation, TheFallenLieUntilTheyHaveStoodUpOrForEverIfDead) {
    Show(EnemyTypeId::Simple);
    Set("Fall", true);
    Run(1);
    Set("Fall", false);
    Set("Stun", true);
    Run(0.5f);
    EXPECT_TRUE(IsIn("StandUp") && IsLying());
    Run(1);
    EXPECT_TRUE(IsIn("Stun") && !IsLying());

    Set("Fall", true);
    Run(0.4f);
    Set("Fall", false);
    Step();
    Set("Dead", true);
    Run(3);
    EXPECT_TRUE(IsIn("Fall"));
}

} // namespace
} // namespace game
