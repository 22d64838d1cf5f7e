/*
 * Tells a script's author what is on the screen. `ui` goes through the canvases and prints lines
 * for controls and labels with their place in pixels, and `shot` saves a picture of a frame.
 */
#include "drive/commands.h"
#include "drive/fingers.h"
#include "engine/core/text.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

#include <ostream>

namespace drive {

using namespace engine;

namespace {

void Describe(SceneObject& object, const Element& element, std::ostream& output) {
    const Rect rect = element.ScreenRect();
    // Leaves out what lies wholly off the screen, even if it only touches the edge.
    if (glm::any(glm::lessThanEqual(rect.Max(), Vector2())) ||
        glm::any(glm::greaterThanEqual(rect.Min, Screen::Size())))
        return;
    const std::string place = fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}]", object.Path(), rect.Min.x, rect.Min.y,
                                          rect.Size.x, rect.Size.y);
    // An object with both a control and a label gets two lines. A control is called covered when
    // none of the points tried on it can be touched.
    if (const Control* control = element.GetParts().Pressable; control && control->IsRunning())
        output << "button " << place << (control->IsInteractable() ? "" : " off")
               << (TouchablePoint(object) ? "" : " covered") << '\n';
    if (const Ref<Label> label = object.GetComponent<Label>(); label && label->IsRunning() && !label->Text().empty())
        output << fmt::format("text {} size {:.0f} \"{}\"\n", place, label->ShownSize(),
                              ReplaceAll(label->Text(), "\n", "\\n"));
}

void DescribeAll(SceneObject& object, std::ostream& output) {
    // A fully transparent group hides all that is below it, so the whole branch is skipped.
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->Alpha() == 0)
        return;
    if (const Element* element = Element::Find(object))
        Describe(object, *element, output);
    // A nested canvas is passed over here because UiCommand starts from each canvas itself. Going
    // into it would list its contents twice.
    for (SceneObject* child : object.Children())
        if (child->IsActive() && !child->GetComponent<Canvas>())
            DescribeAll(*child, output);
}

} // namespace

void UiCommand(Driver& driver, const Arguments&) {
    for (const Canvas* canvas : Canvas::All())
        DescribeAll(canvas->Object(), driver.Output());
}

void ShotCommand(Driver& driver, const Arguments& arguments) {
    const std::string file(arguments.Word(0));
    // The capture happens while a frame is drawn, so each shot moves the game on by one frame.
    driver.Step([&] { Graphics::Capture().SavePng(file); });
}

} // namespace drive
