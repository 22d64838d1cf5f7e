#pragma once

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace engine {

class Typeface;

/// A style of lettering: font files, each standing in for the characters that those before it lack, and the outline
/// and shadow that labels get. Lengths are in ems.
class Font final : public Settings {
public:
    void Bind(Fields& fields) override;

    /// The first that has the character, or else the first of all.
    const Typeface& FaceFor(char32_t character) const;

    std::vector<Asset<Typeface>> Faces;
    float LineHeight = 1.2f;
    float IdeographWeight = 0; ///< Fattens Chinese characters, whose typeface has no bold cut.
    float Outline = 0;
    float Shadow = 0; ///< How far the outline is drawn out downwards.
    Color OutlineColor = Color::Black;
    /// What `<color=name>` means, where that is not the plain colour of the name.
    OrderedMap<std::string, Color> Palette;
};

} // namespace engine
