/*
 * Small helpers for the inventory lessons: they request a highlight over a component, report the
 * start or end of a step to analytics, and decide when the levelling lesson applies.
 */
#include "game/ui/menu/inventory/tutorial_steps.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/interface_events.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/plugins_manager.h"

namespace game::TutorialSteps {

void PointAt(const Component& target, Action<> onClose) {
    Broadcast(EventShowTutorial{.TargetRect = target.Object(), .OnClose = std::move(onClose)});
}

void LogStart(std::string_view step) {
    Plugins().Analytics().LogTutorialStepStatus(step, Analytics::TutorialStepStatus::Start);
}

void LogComplete(std::string_view step) {
    Plugins().Analytics().LogTutorialStepStatus(step, Analytics::TutorialStepStatus::Complete);
}

bool IsGradeGunDue(GunId gun) {
    const std::shared_ptr<GunSave> save = Data().GunDataManager().GunSave(gun);
    if (!save || !Data().ResourceDataManager().IsCanGrade(*save) || Data().IsCheckDone(CheckId::GradeGun))
        return false;
    // With only EquipFirstGun done, the lesson is due for ShortGun alone; once EquipNewGun is
    // done, it is due for whichever gun passes the test above.
    return Data().IsCheckDone(CheckId::EquipNewGun) ||
           (gun == GunId::ShortGun && Data().IsCheckDone(CheckId::EquipFirstGun));
}

} // namespace game::TutorialSteps
