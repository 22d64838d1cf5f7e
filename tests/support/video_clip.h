#pragma once

#include <string>

namespace engine {

/// An Ogg Theora file of one second, whose top half turns from red to blue half way through, over a white bottom half.
std::string EncodeClip();

} // namespace engine
