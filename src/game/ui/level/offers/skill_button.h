#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/prelude.h"

namespace game {

class Skill;

namespace UI {

/// Gives the button on its object a value to hand over when it is tapped.
template <class T>
class DataButton : public Component {
public:
    virtual void SetData(T data) { _data = std::move(data); }

    Event<T> OnDataClick;

private:
    void OnEnable() override {
        Listen(GetComponent<Button>()->Clicked, [this] { OnDataClick.Raise(_data); });
    }

    T _data{};
};

} // namespace UI

/// The card that offers a skill's next grade. It moves on unscaled time.
class SkillButton final : public UI::DataButton<std::shared_ptr<Skill>> {
public:
    static constexpr float ShowHideDuration = 0.5f; ///< Seconds for half a blink of the star on offer.

    void Bind(Fields& fields) override;

    void SetData(std::shared_ptr<Skill> skill) override;
    void SetRecommended(bool isRecommended);
    /// Marks the card as costing a video, or a ticket.
    void Ads(bool isAds);
    bool IsCanUseTickets() const;

private:
    void OnDisable() override { Tweens::Kill(this); }
    void ShowStars(const Skill& skill);

    Ref<Label> _text;
    Ref<Label> _description;
    Ref<Image> _image;
    Ref<Image> _iconBack; ///< Optional.
    Ref<Label> _levelText;
    std::vector<Ref<SceneObject>> _stars;
    std::vector<Ref<SceneObject>> _starBacks;
    Ref<Image> _background;
    Asset<Sprite> _normalBack;
    Asset<Sprite> _lastLevelBack;
    Ref<SceneObject> _lastLevelEffect;
    Ref<SceneObject> _recommended;
    Ref<Image> _adsIconImage; ///< Optional.
    Asset<Sprite> _defaultAdsIcon;
    bool _isCanUseTickets = true;
    Ref<SceneObject> _lastStar;
};

} // namespace game
