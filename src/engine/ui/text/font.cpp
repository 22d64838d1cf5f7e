/*
 * Picks a typeface for each character by the order of the font's list.
 */
#include "engine/ui/text/font.h"

#include "engine/ui/text/typeface.h"

namespace engine {

void Font::Bind(Fields& fields) {
    FIELDS(fields, Faces, LineHeight, IdeographWeight, Outline, Shadow, OutlineColor, Palette);
}

const Typeface& Font::FaceFor(char32_t character) const {
    for (const Asset<Typeface>& face : Faces)
        if (face.Get() && face->Has(character))
            return *face;
    // Throws if the list is empty.
    return *Faces.at(0);
}

} // namespace engine
