#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Reads the pictures of an Ogg Theora file one after another, skipping any other streams in it. The constructor and
/// `Advance` throw `std::runtime_error` on a file that is missing, damaged or cut short.
class TheoraReader {
public:
    explicit TheoraReader(const std::filesystem::path& file);
    ~TheoraReader();

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;

    /// Moves to the next picture, at first to the first. False after the last.
    bool Advance();

    /// The current picture as RGBA bytes, top row first.
    void CopyPicture(std::vector<std::uint8_t>& pixels) const;

private:
    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
};

} // namespace engine
