/*
 * Plays the intro music, and hands over to the first map when the story ends or the player skips
 * it. Each way out sends its own analytics event before both meet in `OpenFirstMap`.
 */
#include "game/level/story/intro_screen.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/data/data_manager.h"
#include "game/foundation/components/animation_events.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"

namespace game {
namespace {

void OpenFirstMap() {
    Scenes::Load(Data().LevelsDataManager().Scene(MapId::Map1));
}

} // namespace

REGISTER_CLASS(IntroScreen);

void IntroScreen::Bind(Fields& fields) {
    FIELDS(fields, _animationEvents, _skipButton);
}

void IntroScreen::OnEnable() {
    Listen(_skipButton->Clicked, &IntroScreen::OnSkip);
    Listen(_animationEvents->EventAnimationEnded, &IntroScreen::OnStoryEnded);
}

void IntroScreen::OnStart() {
    Ads::AdsManager::HideBanner();
    SoundManager::PlayMusic(MusicType::Intro);
    // A skip is logged as the whole seconds since this moment, so 12.3 s of watching is reported
    // as 12.
    _startTime = Time::Now();
}

void IntroScreen::OnDisable() {
    SoundManager::StopMusic();
}

void IntroScreen::OnSkip() {
    // The button stops listening first, so that another click before the scene changes can't log
    // and load again.
    _skipButton->Clicked.Remove(this, &IntroScreen::OnSkip);
    Plugins().Analytics().LogStorySkipped(RoundToInt(Time::Now() - _startTime));
    OpenFirstMap();
}

void IntroScreen::OnStoryEnded() {
    Plugins().Analytics().LogStoryEnded();
    OpenFirstMap();
}

} // namespace game
