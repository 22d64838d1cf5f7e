#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Texture;
} // namespace engine

namespace game {

/// The publisher's addresses, in `settings/links`. Any of them may be empty.
class LinkSettings final : public Settings {
public:
    static const LinkSettings& Get();

    void Bind(Fields& fields) override;

    /// This game's page in the store of the platform that it runs on.
    std::string StorePage() const;

    std::string ChatGroup;
    std::string ContactMail;

private:
    std::string _androidStorePage; ///< "{0}" stands for the application's identifier.
    std::string _otherStorePage;
};

/// Lets content open the rating popup from any event.
class ShowReviewPopupChecker final : public Component {
public:
    void Bind(Fields& fields) override;
    void ShowReviewPopup();
};

/// Its object's button opens the rating popup.
class RateButton final : public Component {
private:
    void OnEnable() override;
};

/// Its button offers a picture, a text and the store page to the share sheet.
class ShareButton final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void Share();

    Ref<Button> _button;
    Asset<Texture> _texture2D;
};

/// Its object's button opens the invitation to the chat group. It is greyed out while there is none.
class ChatGroupButton final : public Component {
private:
    void OnEnable() override;
};

/// Its object's button opens a link. It is greyed out while there is none.
class UrlButton final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    std::string _url;
};

} // namespace game
