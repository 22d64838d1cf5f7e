/*
 * Binds the fields of three service screens and runs the advertisement's countdown, which on each
 * frame either closes the card or redraws the time left.
 */
#include "platform/desktop/outside/advertisement_screens.h"

namespace platform {

using namespace engine;

REGISTER_CLASS(AdvertisementCard);
REGISTER_CLASS(ConsentScreen);
REGISTER_CLASS(MediationDebugScreen);

void AdvertisementCard::Bind(Fields& fields) {
    ServiceScreen::Bind(fields);
    FIELDS(fields, Picture, RewardNote, _countdown, _progress, _length);
}

void AdvertisementCard::OnFrame() {
    _shownFor += Time::UnscaledDelta();
    if (IsWatched())
        Close();
    else
        ShowTimeLeft();
}

void AdvertisementCard::ShowTimeLeft() const {
    // Rounded up, so that with a length of 3 and 0.4 seconds shown it still reads 3, and the last
    // second reads 1.
    _countdown->SetText(fmt::format("{:.0f}", std::ceil(_length - _shownFor)));
    _progress->SetFillAmount(_shownFor / _length);
}

void ConsentScreen::Bind(Fields& fields) {
    ServiceScreen::Bind(fields);
    FIELDS(fields, Consent);
}

void MediationDebugScreen::Bind(Fields& fields) {
    ServiceScreen::Bind(fields);
    FIELDS(fields, Report);
}

} // namespace platform
