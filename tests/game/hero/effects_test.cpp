/*
 * Covers the visual effects of a fight: pooled particle effects, ground stains and floating damage
 * texts. EffectsManager hands out copies kind by kind, and a copy comes back to it when it ends,
 * is returned by hand or loses its carrier. DamageShower picks a particle system by damage type
 * and emits one particle per text, whose characters travel to the shader as packed numbers. The
 * tests follow both paths from the request to the particle or pixel that results.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/graphics.h"
#include "game/hero/effects/blood_ground.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/effects/text_particle_config.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum EffectTypeId;
using testing::HasSubstr;

class EffectsTest : public GameTest {
protected:
    static EffectsManager& RealManager() {
        return *Template<EffectsManager>("templates/effects/effects_manager").Instantiate();
    }
    // A Ref to a destroyed object tests false, so it is checked before the object is asked whether
    // it is active.
    static bool IsLive(const Ref<ParticleSystemPoolObject>& effect) { return effect && effect->Object().IsActive(); }
};

TEST_F(EffectsTest, EveryKindShowsSomethingAndEndsByItselfUnlessItLoops) {
    EffectsManager& manager = RealManager();
    Step();
    for (const EffectTypeId kind : EnumValues<EffectTypeId>()) {
        SCOPED_TRACE(EnumName(kind));
        const Ref<ParticleSystemPoolObject> effect = manager.Create(kind, {0, 1, 0});
        const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>();
        Step(2);
        EXPECT_FALSE(system->WorldBounds().IsEmpty());
        EXPECT_EQ(system->IsLooping(), kind == FlameOnZombie_loop || kind == ElectricStunLoop);
        // A looping effect would outlast the wait below unless told to stop.
        if (system->IsLooping())
            effect->Stop(1);
        EXPECT_TRUE(RunUntil([&] { return !IsLive(effect); }, kind == LaserLine ? 0.75f : 6));
    }
    Assets::LoadAllNamed();
}

TEST_F(EffectsTest, TenOfAKindLiveAtOnceAndTheOldestIdleCopyIsPlacedAnew) {
    EffectsManager& manager = RealManager();
    std::vector<Ref<ParticleSystemPoolObject>> live;
    for (int i = 0; i < 10; ++i)
        live.push_back(manager.Create(FlameOnZombie_loop, Vector::Zero, Vector::Down, nullptr, 3));
    // The limit holds for each kind apart: an eleventh flame is refused with an empty Ref, while
    // Heal is still granted.
    EXPECT_FALSE(manager.Create(FlameOnZombie_loop, Vector::Zero));
    EXPECT_TRUE(manager.Create(Heal, Vector::Zero));

    live[7]->ReturnToPool();
    // A second return must not queue the copy twice. Otherwise the later request would get copy 7
    // again, while still in use, instead of copy 2.
    live[7]->ReturnToPool();
    live[2]->ReturnToPool();
    SceneObject& carrier = Spawn("{position: [5, 0, 0], rotation: 45, children: {Hat: {}}}");
    // Idle copies are reused in order of return, so 7 comes before 2. Position and direction are
    // given in world space and must hold although the carrier is moved and turned; the scale of 2
    // replaces the 3 of its former life.
    EXPECT_EQ(manager.Create(FlameOnZombie_loop, {1, 2, 3}, Vector::Right, carrier, 2, true), live[7]);
    const SceneObject& placed = live[7]->Object();
    EXPECT_EQ(carrier.Children().front(), &placed);
    EXPECT_LT(Distance(placed.Position(), {1, 2, 3}) + Distance(placed.Forward(), Vector::Right), 0.001f);
    EXPECT_EQ(placed.LocalScale(), Vector3(2));

    EXPECT_EQ(manager.Create(FlameOnZombie_loop, Vector::Zero), live[2]);
    // Both returned copies are in use again, so the kind is back at its limit of ten.
    EXPECT_FALSE(manager.Create(FlameOnZombie_loop, Vector::Zero));
}

TEST_F(EffectsTest, AnEffectLeavesACarrierThatIsHiddenOrDestroyed) {
    EffectsManager& manager = RealManager();
    // Twelve rounds exceed the ten copies a kind may have, so a copy that failed to come back
    // would leave a later Create empty-handed.
    for (int life = 0; life < 12; ++life) {
        SceneObject& carrier = SceneObject::Create("Carrier");
        const Ref<ParticleSystemPoolObject> effect =
            manager.Create(BombActivation, Vector::Zero, std::nullopt, carrier);
        ASSERT_TRUE(effect);
        if (life % 2 == 0)
            carrier.SetActive(false);
        else
            carrier.Destroy();
        Step();
        EXPECT_FALSE(IsLive(effect));
        // Reading the object also proves that the copy outlived its carrier: it was detached, not
        // destroyed along with it.
        EXPECT_FALSE(effect->Object().Parent());
    }
}

TEST_F(EffectsTest, ACopyThatComesBackAfterClearIsDestroyed) {
    EffectsManager& manager = RealManager();
    Step();
    const Ref<ParticleSystemPoolObject> effect = manager.Create(BloodShoot, Vector::Zero);
    manager.Clear();
    Run(1);
    // The copy was still playing when the pool was cleared. When it ends it no longer has a place
    // there, so it is destroyed and the Ref becomes empty.
    EXPECT_FALSE(effect);
    EXPECT_TRUE(manager.Create(BloodShoot, Vector::Zero));
}

TEST_F(EffectsTest, AMissingKindShowsTheDefaultAndAMissingLibraryNothing) {
    WriteContent("half.yaml", "{extends: effects/test, scale: 0.5}");
    SceneObject& object = Spawn("EffectsManager: {_effectsLibrary: {_defaultEffect: half}}");
    // The requested scale multiplies the template's own: 0.5 * 2 gives 1.
    EXPECT_EQ(EffectsManager::Instance()->Create(Heal, Vector::Zero, std::nullopt, nullptr, 2)->Object().LocalScale(),
              Vector::One);
    EXPECT_THAT(TakeErrors(), HasSubstr("No Effect Heal in EffectsLibrary"));

    object.Destroy();
    // The first manager has to be gone before the next is spawned, so that Instance() gives the
    // one without a library.
    Step();
    Spawn("EffectsManager: {}");
    EXPECT_FALSE(EffectsManager::Instance()->Create(Heal, Vector::Zero));
    EXPECT_THAT(TakeErrors(), HasSubstr("NO EffectsLibrary is EffectsManager"));
}

TEST_F(EffectsTest, AGroundStainShowsOneVariantAndGoesBackToThePool) {
    Spawn("Pool: {}");
    const Ref<BloodGround> stain = Pool::Get(Template<BloodGround>("templates/effects/blood_ground"), Vector::Zero);
    EXPECT_EQ(std::ranges::count_if(stain->Object().Children(), &SceneObject::IsActive), 1);
    EXPECT_TRUE(RunUntil([&] { return !stain->Object().IsActive(); }, 3));
}

TEST_F(EffectsTest, ATextIsPackedIntoDecimalDigits) {
    const auto config =
        ReadAs<Asset<TextParticleConfig>>(ParseYaml("{symbols: 0123456789Aя1, forceLowerInvariant: true}", "test"));
    const PackedText number = config->Pack("1234");
    // Each character takes two decimal digits: the last digit of its index in symbols, then 9
    // minus the tens. Thus 1 gives 19 and 4 gives 49, three characters to a number, padded with
    // zeros. The symbol 1 is listed twice and its first place counts; the second, index 12, would
    // give 28.
    EXPECT_EQ(number.Custom1, Vector4(192939, 490000, 0, 0));
    // The last two digits of the eighth number hold the length.
    EXPECT_EQ(number.Custom2, Vector4(0, 0, 0, 4));
    // Case is ignored: a is found as A at index 10 and gives 08, the unknown ? gives 00, and Я at
    // index 11 gives 18. Together 080018.
    EXPECT_EQ(config->Pack("a?Я").Custom1.x, 80018);
    // Eight numbers have room for 24 pairs and the length takes one, so 30 characters are cut to
    // 23.
    EXPECT_EQ(config->Pack(std::string(30, '9')).Custom2, Vector4(999999, 999999, 999999, 999923));
    EXPECT_EQ(config->Pack("").Length, 0);
}

TEST_F(EffectsTest, ATextGoesToItsStyleAndAFullStyleKeepsWhatItShows) {
    const SceneObject& shower = Spawn(R"(
DamageShower: {_default: Plain, _damageParticles: {Heal: Green}}
children:
  Green: {extends: templates/effects/floating_text}
  Plain:
    extends: templates/effects/floating_text
    ParticleSystem: {_emitters: {Text: {MaxCount: 1, Size: 5, Aspect: 1, Box: 0}}})");
    DamageShower::Instance()->ShowText(DamageType::Heal, Vector::Zero, "+5");
    // Saw has no style of its own and falls to Plain, whose single particle it takes up; the Flame
    // text that follows finds it full and is dropped.
    DamageShower::Instance()->ShowText(DamageType::Saw, {1, 3, 2}, "1234");
    DamageShower::Instance()->ShowText(DamageType::Flame, Vector::Zero, "Miss!");

    EXPECT_EQ(shower.Find("Green")->GetComponent<ParticleSystem>()->Particles().size(), 1u);
    const std::span<const Particle> plain = shower.Find("Plain")->GetComponent<ParticleSystem>()->Particles();
    ASSERT_EQ(plain.size(), 1u);
    // Length 4 belongs to 1234; the dropped text has five characters.
    EXPECT_EQ(plain[0].Custom2.w, 4);
    EXPECT_EQ(plain[0].Size, Vector2(4, 1));
    EXPECT_EQ(plain[0].Origin, Vector3(1, 3, 2));

    Spawn("DamageShower: {}");
    DamageShower::Instance()->ShowText(DamageType::Heal, Vector::Zero, "+5");
    // The newer shower has no styles at all: the text goes nowhere, and the older shower does not
    // receive it either.
    EXPECT_EQ(shower.Find("Green")->GetComponent<ParticleSystem>()->Particles().size(), 1u);
}

TEST_F(EffectsTest, TheShaderDrawsEachCharacterInItsOwnSlot) {
    Spawn("{position: [0, 0, -30], Camera: {_background: black}}");
    Spawn(R"(
extends: templates/effects/damage_shower
children:
  Default: {ParticleSystem: {_emitters: {Text: {Box: 0, Size: 2.5, SizeOverLife: 1}}}})");
    // A full text of 23 characters: twelve that draw nothing, then eleven eights. The middle of
    // the picture falls inside the twelfth slot, so every lit pixel must lie to its right.
    DamageShower::Instance()->ShowText(DamageType::Default, Vector::Zero, "############88888888888");

    const Picture picture = Graphics::Capture();
    std::array<int, 2> litInHalf{};
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            litInHalf[x * 2 / picture.Width] += picture.At(x, y).r > 128;
    // A character drawn in a wrong slot, or text running backwards, would light the left half.
    EXPECT_EQ(litInHalf[0], 0);
    EXPECT_GT(litInHalf[1], 1000);
}

} // namespace
} // namespace game
