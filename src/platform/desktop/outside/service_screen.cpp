/*
 * Shuts a service's screen from whichever of its close buttons is clicked, and tells the listeners
 * last.
 */
#include "platform/desktop/outside/service_screen.h"

namespace platform {

using namespace engine;

REGISTER_CLASS(ServiceScreen);

void ServiceScreen::Bind(Fields& fields) {
    FIELDS(fields, _closeButtons);
}

void ServiceScreen::OnWake() {
    Object().KeepAcrossScenes();
    for (const Ref<Button>& button : _closeButtons)
        button->Clicked.Add(this, &ServiceScreen::Close);
}

void ServiceScreen::Close() {
    // A second click before the object is gone ends here, so Closed is raised once.
    if (!Object().IsActive())
        return;
    Object().SetActive(false);
    Object().Destroy();
    Closed.Raise();
}

} // namespace platform
