#pragma once

#include "engine/ui/button.h"
#include "game/ui/menu/popups/animated_popup.h"

namespace game {

/// Offers a player who gave few stars to write to the support address.
class PopupReviewSupport final : public Component {
public:
    static constexpr std::string_view Reason = "Game.UI.Review.Subject"; ///< The key of the mail's body.

    void Bind(Fields& fields) override;

    void Set(int rating) { _rating = rating; }
    void SendSupportEmail();
    void Close() { Object().SetActive(false); }

private:
    void OnEnable() override;

    Ref<Button> _reviewButton;
    Ref<Button> _closeButton;
    Ref<Button> _overlayButton;
    int _rating = 0;
};

/// Asks for a rating. All five stars lead to the store page, and fewer to `PopupReviewSupport`.
class PopupReview final : public AnimatedPopup {
public:
    static constexpr int MinReviewStar = 5;

    void Bind(Fields& fields) override;

    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Showed() override;
    void BlinkStars();
    void OnButtonTap(int index);
    void UpdateRating();
    void OnSubmitTap();
    static void OpenUrl();
    void ShowSupportPopup();

    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<SceneObject>> _stars;
    Ref<Button> _closeButton;
    Ref<Button> _overlayButton;
    Ref<PopupReviewSupport> _popupReviewSupport; ///< Not below this popup, which hides as that one opens.
};

} // namespace game
