/*
 * Takes a star rating and sends the player on, to the store page or to a second popup that opens a
 * mail with the rating in its body. The rating is global and outlasts the popup, so a review
 * opened again shows the stars given before instead of blinking. A tap on a star is already the
 * submission: it marks the review as done and hides the popup without the slide out.
 */
#include "game/ui/menu/popups/popup_review.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/widgets/link_buttons.h"
#include "platform/links.h"
#include "platform/services.h"

namespace game {

REGISTER_CLASS(PopupReviewSupport);
REGISTER_CLASS(PopupReview);

namespace {

constexpr float BlinkTime = 0.5f; ///< Seconds on, and seconds off.
// An id apart from the panel's, so that a tap can end the blinking by itself.
constexpr std::string_view BlinkId = "PopupReview.Blink";

/// The stars given since the game started; 0 before any are.
Global<int> Rating;

} // namespace

void PopupReviewSupport::Bind(Fields& fields) {
    FIELDS(fields, _reviewButton, _closeButton, _overlayButton);
}

void PopupReviewSupport::OnEnable() {
    Listen(_reviewButton->Clicked, &PopupReviewSupport::SendSupportEmail);
    Listen(_closeButton->Clicked, &PopupReviewSupport::Close);
    Listen(_overlayButton->Clicked, &PopupReviewSupport::Close);
}

void PopupReviewSupport::SendSupportEmail() {
    const std::string& address = LinkSettings::Get().ContactMail;
    // The body is translated text, where a space or an `&` would break the link if it were not
    // encoded.
    const std::string link =
        fmt::format("mailto:{}?subject={}&body={}", address, platform::PercentEncode("Quelmark Review"),
                    platform::PercentEncode(Localize(Reason, _rating)));
    platform::Current().Links->Open(address.empty() ? "" : link);
    Close();
}

void PopupReview::Bind(Fields& fields) {
    AnimatedPopup::Bind(fields);
    FIELDS(fields, _buttons, _stars, _closeButton, _overlayButton, _popupReviewSupport);
}

void PopupReview::OnEnable() {
    AnimatedPopup::OnEnable();
    // The buttons answer while the panel is still arriving, as soon as a finger can reach them.
    for (int i = 0; i < std::ssize(_buttons); ++i)
        Listen(_buttons[i]->Clicked, [this, i] { OnButtonTap(i); });
    Listen(_closeButton->Clicked, &PopupReview::Close);
    Listen(_overlayButton->Clicked, &PopupReview::Close);
}

void PopupReview::Showed() {
    if (*Rating > 0)
        UpdateRating();
    else
        BlinkStars();
}

void PopupReview::Close() {
    // The panel takes a while to leave. Without its listeners, a further tap can neither rate nor
    // start the slide again.
    StopListening();
    AnimatedPopup::Close();
}

void PopupReview::OnDisable() {
    AnimatedPopup::OnDisable();
    Tweens::Kill(BlinkId);
}

void PopupReview::BlinkStars() {
    // Each star has a sequence of its own, but with equal times, so they blink together: 0.5 s
    // hidden, 0.5 s lit.
    for (const Ref<SceneObject>& star : _stars) {
        star->SetActive(false);
        Tweens::Sequence(this)
            .SetId(BlinkId)
            .SetUnscaled()
            .AppendInterval(BlinkTime)
            .AppendCallback({star, [star] { star->SetActive(true); }})
            .AppendInterval(BlinkTime)
            .AppendCallback({star, [star] { star->SetActive(false); }})
            .SetLoops(Tween::Endless);
    }
}

void PopupReview::OnButtonTap(int index) {
    // Comes before the stars are set, as a blink callback would switch them again.
    Tweens::Kill(BlinkId);
    *Rating = index + 1;
    UpdateRating();
    OnSubmitTap();
}

void PopupReview::UpdateRating() {
    Log::Info("rating = {0}", *Rating);
    for (int i = 0; i < std::ssize(_stars); ++i)
        _stars[i]->SetActive(i < *Rating);
}

void PopupReview::OnSubmitTap() {
    // Done whichever way the rating leads, so the map screen stops asking after few stars too.
    Data().PlayerDataManager().SetReviewDone();
    if (*Rating < MinReviewStar)
        ShowSupportPopup();
    else
        OpenUrl();
    Object().SetActive(false);
}

void PopupReview::OpenUrl() {
    platform::Current().Links->Open(LinkSettings::Get().StorePage());
}

void PopupReview::ShowSupportPopup() {
    _popupReviewSupport->Object().SetActive(true);
    // The rating can follow the activation, because it is read when the mail is written.
    _popupReviewSupport->Set(*Rating);
}

} // namespace game
