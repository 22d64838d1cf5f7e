/*
 * Runs two windows of the glory kill: a help that fades in on activation and out at a touch of the
 * joystick, and a banner that plays one timed sequence. Activating the object starts either of
 * them; the help hands control back through the action given to Init.
 */
#include "game/ui/level/pause/glory_kill_menus.h"

#include "game/ui/level/window_fades.h"

namespace game {

REGISTER_CLASS(GloryKillHelpMenu);
REGISTER_CLASS(GloryKillMenu);

namespace {

constexpr float HelpFadeTime = 0.5f;
constexpr float SmallScale = 0.5f;

} // namespace

void GloryKillHelpMenu::Bind(Fields& fields) {
    FIELDS(fields, _joystick, _help);
}

void GloryKillHelpMenu::Init(Action<> onHide) {
    _onHide = std::move(onHide);
    Object().SetActive(true);
}

void GloryKillHelpMenu::OnEnable() {
    FadeIn(*_help, HelpFadeTime);
    Listen(_joystick->EventOnPointerDown, &GloryKillHelpMenu::Hide);
}

void GloryKillHelpMenu::Hide() {
    // A second touch during the fade would otherwise start another fade and run `_onHide` twice.
    StopListening();
    FadeOut(*_help, HelpFadeTime).OnComplete({this, [this] {
                                                  Object().SetActive(false);
                                                  _onHide();
                                              }});
}

void GloryKillMenu::Bind(Fields& fields) {
    FIELDS(fields, _canvasGroup, _toScale, _showTime, _duration, _delay);
}

void GloryKillMenu::OnEnable() {
    _canvasGroup->SetAlpha(0);
    _toScale->SetLocalScale(Vector3(SmallScale));
    // With the default times the banner waits 1 second unseen, grows for 0.3, stays for 1 and
    // shrinks for 0.3, which makes 2.6 seconds.
    Tweens::Sequence(this)
        .AppendInterval(_delay)
        .Append(_canvasGroup->FadeTo(1, _showTime))
        .Join(Tweens::Scale(_toScale, 1, _showTime).SetEase(Ease::OutBack))
        .AppendInterval(_duration)
        .Append(_canvasGroup->FadeTo(0, _showTime))
        .Join(Tweens::Scale(_toScale, SmallScale, _showTime).SetEase(Ease::InBack))
        .OnComplete({this, [this] { Object().SetActive(false); }})
        .SetUnscaled()
        .SetId(this);
}

} // namespace game
