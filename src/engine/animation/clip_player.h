#pragma once

#include "engine/scene/component.h"

namespace engine {

struct AnimationClip;

/// Plays one clip, with its events, on the objects below its own. At the end of the clip they stay as they are.
class ClipPlayer final : public SystemComponent {
public:
    ClipPlayer();
    ~ClipPlayer() override;
    void Bind(Fields& fields) override;

    /// From the start.
    void Play();
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds; 0 without a clip.
    float Length() const;

private:
    friend class Animation;
    struct Playing;

    void OnEnable() override;
    void OnDisable() override { _isPlaying = false; }
    void Advance(float delta);
    void ApplyPose();

    Asset<AnimationClip> _clip;
    bool _playsOnEnable = true;
    bool _isUnscaled = false;
    bool _isPlaying = false;
    std::unique_ptr<Playing> _playing;
};

} // namespace engine
