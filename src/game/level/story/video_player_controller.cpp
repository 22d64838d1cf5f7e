/*
 * Waits for the video to end, to fail or to be skipped, and then loads the next scene by way of
 * `GoOn`. Only an end or a failure raises its bound event, and does so before the load.
 */
#include "game/level/story/video_player_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/video/video_player.h"
#include "game/data/settings/static_data.h"

namespace game {

REGISTER_CLASS(VideoPlayerController);

void VideoPlayerController::Bind(Fields& fields) {
    FIELDS(fields, _eventError, _eventFinished, _nextMapId, _skipButton, _isGoMeinMenu, _staticData);
}

void VideoPlayerController::OnWake() {
    _videoPlayer = GetComponent<VideoPlayer>();
}

void VideoPlayerController::OnEnable() {
    Listen(_videoPlayer->Ended, [this] {
        _eventFinished.Raise();
        GoOn();
    });
    Listen(_videoPlayer->Failed, [this] {
        _eventError.Raise();
        GoOn();
    });
    Listen(_skipButton->Clicked, &VideoPlayerController::GoOn);
}

// The menu flag wins over `_nextMapId`. Without a map the offset is 0, which is the menu itself; a
// map whose offset is 3 loads `MenuScene + 3`.
void VideoPlayerController::GoOn() const {
    const Map* map = _isGoMeinMenu ? nullptr : _staticData->Map(_nextMapId);
    Scenes::Load(StaticData::MenuScene + (map ? map->SceneIndexFromMenuScene : 0));
}

} // namespace game
