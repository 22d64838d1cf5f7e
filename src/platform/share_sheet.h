#pragma once

#include <string>

namespace platform {

struct SharedPost {
    std::string Subject;
    std::string Text;
    std::string Link;
    std::string PictureName; ///< A file name without a folder, such as "Image.png".
    std::string Picture;     ///< The bytes of that file; empty for none.
};

/// Lets the player pass something on to other people.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const SharedPost& post) = 0;
};

} // namespace platform
