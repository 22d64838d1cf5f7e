#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class VideoPlayer;
} // namespace engine

namespace game {

class StaticData;

/// Opens the menu or a map when the video on its object ends, fails or is skipped.
class VideoPlayerController final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void GoOn() const;

    BoundEvent<> _eventError;
    BoundEvent<> _eventFinished;
    MapId _nextMapId{}; ///< One without settings leads to the menu.
    Ref<Button> _skipButton;
    bool _isGoMeinMenu = false;
    Asset<StaticData> _staticData;
    Ref<VideoPlayer> _videoPlayer;
};

} // namespace game
