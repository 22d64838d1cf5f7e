/*
 * Gives each test its own content and output folders under one temporary root, deleted with the
 * fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bake {

/// A temporary content folder, and one to bake into.
class Workshop : public testing::Test {
protected:
    ~Workshop() override { std::filesystem::remove_all(_root); }

    void Write(const std::string& file, std::string_view text) const {
        std::filesystem::create_directories((Content() / file).parent_path());
        std::ofstream(Content() / file) << text;
    }

    std::filesystem::path Content() const { return _root / "content"; }
    std::filesystem::path Output() const { return _root / "baked"; }

private:
    // `mkdtemp` fills in the X's within the string and returns a pointer into it; the path copies
    // the text before that temporary string is gone.
    std::filesystem::path _root = mkdtemp((std::filesystem::temp_directory_path() / "bakeXXXXXX").string().data());
};

} // namespace bake
