/*
 * Connects buttons to things outside their screen. Link buttons go through OpenOnClick to the
 * platform's link opener, the share button fills a request for the share sheet, and the review
 * components only broadcast an event, leaving the popup to its listeners. Addresses come from
 * LinkSettings, except for UrlButton, which carries its own.
 */
#include "game/ui/widgets/link_buttons.h"

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "game/foundation/foundation.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/services.h"
#include "platform/share_sheet.h"

namespace game {

REGISTER_CLASS(ShowReviewPopupChecker);
REGISTER_CLASS(RateButton);
REGISTER_CLASS(ShareButton);
REGISTER_CLASS(ChatGroupButton);
REGISTER_CLASS(UrlButton);

namespace {

// Called from OnEnable, so the link and the button's state are read afresh at each activation; a
// link that changes in between has no effect until the next one. The handler captures a copy and
// does not depend on the caller's string.
void OpenOnClick(Component& owner, const std::string& link) {
    const Ref<Button> button = owner.GetComponent<Button>();
    button->SetInteractable(!link.empty());
    owner.Listen(button->Clicked, [link] { platform::Current().Links->Open(link); });
}

} // namespace

const LinkSettings& LinkSettings::Get() {
    return *Asset<LinkSettings>("settings/links");
}

void LinkSettings::Bind(Fields& fields) {
    FIELDS(fields, ChatGroup, ContactMail, _androidStorePage, _otherStorePage);
}

std::string LinkSettings::StorePage() const {
    const platform::Device& device = *platform::Current().Device;
    const bool isAndroid = device.Info().Platform == platform::PlatformKind::Android;
    // Any platform other than Android takes the second address. The identifier fills the "{0}" of
    // whichever is chosen, so one authored address can serve builds with different identifiers.
    return Format(isAndroid ? _androidStorePage : _otherStorePage, device.Product().Identifier);
}

void ShowReviewPopupChecker::Bind(Fields& fields) {
    METHOD(fields, ShowReviewPopup);
}

void ShowReviewPopupChecker::ShowReviewPopup() {
    Broadcast(EventShowReviewPopup{});
}

void RateButton::OnEnable() {
    // Sends the same event as ShowReviewPopupChecker, so both ways in reach the same listeners.
    Listen(GetComponent<Button>()->Clicked, [] { Broadcast(EventShowReviewPopup{}); });
}

void ShareButton::Bind(Fields& fields) {
    FIELDS(fields, _button, _texture2D);
}

void ShareButton::OnEnable() {
    Listen(_button->Clicked, &ShareButton::Share);
}

void ShareButton::Share() {
    // Everything is gathered at the tap: the text is in the language of that moment, and the
    // picture is decoded and encoded as PNG again each time, with no copy kept.
    platform::Current().Sharing->Share({.Subject = "Quelmark",
                                        .Text = Localize("Popup.Settings.ShareText"),
                                        .Link = LinkSettings::Get().StorePage(),
                                        .PictureName = "Image.png",
                                        .Picture = _texture2D->Decode().EncodePng()});
}

void ChatGroupButton::OnEnable() {
    OpenOnClick(*this, LinkSettings::Get().ChatGroup);
}

void UrlButton::Bind(Fields& fields) {
    FIELDS(fields, _url);
}

void UrlButton::OnEnable() {
    OpenOnClick(*this, _url);
}

} // namespace game
