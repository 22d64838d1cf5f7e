#pragma once

#include "drive/driver.h"
#include "engine/core/ref.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace drive {

void WaitCommand(Driver& driver, const Arguments& arguments);
void UntilCommand(Driver& driver, const Arguments& arguments);
void ClockCommand(Driver& driver, const Arguments& arguments);
void CheatCommand(Driver& driver, const Arguments& arguments);
void KillCommand(Driver& driver, const Arguments& arguments);

void StateCommand(Driver& driver, const Arguments& arguments);
void ExpectCommand(Driver& driver, const Arguments& arguments);
void WoundCommand(Driver& driver, const Arguments& arguments);

void TapCommand(Driver& driver, const Arguments& arguments);
void DragCommand(Driver& driver, const Arguments& arguments);
void StickCommand(Driver& driver, const Arguments& arguments);
void MonkeyCommand(Driver& driver, const Arguments& arguments);
void AutoplayCommand(Driver& driver, const Arguments& arguments);

void UiCommand(Driver& driver, const Arguments& arguments);
void ShotCommand(Driver& driver, const Arguments& arguments);

/// The enabled components of exactly that class on active objects. Throws for a name that is no class.
std::vector<engine::Ref<engine::Component>> FindActive(std::string_view className);
/// The object that a field points at, itself or through a component. Throws for a name that is no field.
engine::Ref<engine::SceneObject> ObjectInField(engine::Component& component, std::string_view name);

} // namespace drive
