/*
 * Ties a slider to the music or effects volume and gives a window its opening and closing sounds.
 */
#include "game/foundation/sound/sound_controls.h"

#include "engine/ui/slider.h"
#include "game/data/data_manager.h"
#include "game/foundation/sound/feedback.h"
#include "game/foundation/sound/sound_manager.h"

namespace game {

REGISTER_CLASS(SoundSlider);
REGISTER_CLASS(SoundWindow);

void SoundSlider::Bind(Fields& fields) {
    FIELDS(fields, _isMusic);
}

void SoundSlider::OnPointerUp(const PointerEvent&) {
    // The volume setters run as the slider moves and leave the record unsaved, so one drag costs
    // one save.
    Data().PlayerDataManager().Save();
    Feedback::Accepted();
    Log::Warning("Save Volume chnages");
}

void SoundSlider::Enabled() {
    Slider& slider = *GetComponent<Slider>();
    // The same flag picks the setter here and the getter below; if they differed, the slider would
    // show one volume and change the other.
    Listen(slider.Changed, _isMusic ? &SoundManager::SetMusicVolume : &SoundManager::SetSoundVolume);
    slider.SetValue(_isMusic ? SoundManager::MusicVolume() : SoundManager::SoundVolume());
}

void SoundWindow::Bind(Fields& fields) {
    FIELDS(fields, _showSound, _hideSound, _playOnEnable, _playOnDisable);
}

void SoundWindow::Enabled() {
    if (_playOnEnable)
        SoundManager::PlaySound(_showSound);
}

void SoundWindow::Disabled() {
    if (_playOnDisable)
        SoundManager::PlaySound(_hideSound);
}

} // namespace game
