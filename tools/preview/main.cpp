/*
 * Draws models, or strips of their clips, side by side into one PNG. Options are parsed into one
 * struct, which Draw follows: Expand turns each figure given into descriptions, each description
 * becomes a Figure, and AddStills or AddStrips adds its poses to a common list of cells. The sheet
 * is laid out and saved only when all cells are known, since their number decides the columns.
 */
#include "preview/sheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fnmatch.h>

#include <set>

namespace {

using namespace preview;
namespace fs = std::filesystem;

constexpr int SheetWidth = 1800; ///< Pixels, unless cell size and columns say otherwise.

// Zero for `Columns`, `CellSize` or `Width` means that none was asked for: Draw works out the
// first two and leaves the cells' width alone.
struct Options {
    fs::path Baked = "build/content";
    fs::path Output = "build/preview.png";
    std::vector<std::string> Figures;
    std::vector<std::string> Views{"quarter"};
    std::vector<std::string> Clips;
    std::string ClipSource;
    int Frames = 8;
    int Columns = 0;
    int CellSize = 0;
    float Width = 0;
};

glm::mat3 ViewNamed(const std::string& name) {
    static const std::map<std::string, glm::vec2> known{
        {"front", {0, 5}},   {"quarter", {35, 18}}, {"side", {90, 5}},   {"left", {-90, 5}},
        {"back", {150, 18}}, {"top", {180, 90}},    {"game", {180, 55}}, {"facing", {25, 55}},
    };
    glm::vec2 angles;
    if (known.contains(name))
        angles = known.at(name);
    else if (std::sscanf(name.c_str(), "%f:%f", &angles.x, &angles.y) != 2)
        throw std::runtime_error("there is no view named " + name);
    return ViewFrom(angles.x, angles.y);
}

/// A folder, as one piece of a figure, stands for each model in it.
std::vector<std::string> Expand(const std::string& figure, const fs::path& baked) {
    // Steps from piece to piece; after the last one `find` gives npos, which is cut to the size,
    // and the added 1 ends the loop. The first piece that is a folder is replaced and the rest of
    // the text kept: `bodies+hat` becomes `bodies/a+hat` and `bodies/b+hat`.
    for (size_t start = 0; start < figure.size(); start = std::min(figure.find('+', start), figure.size()) + 1) {
        const size_t end = std::min(figure.find_first_of("+@#", start), figure.size());
        const fs::path folder = baked / figure.substr(start, end - start);
        if (!fs::is_directory(folder))
            continue;
        // Directory order is unspecified, so the set sorts the names to give the same sheet each
        // time.
        std::set<std::string> figures;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder))
            if (file.path().extension() == ".glb")
                figures.insert(figure.substr(0, start) +
                               file.path().lexically_relative(baked).replace_extension().string() + figure.substr(end));
        return {figures.begin(), figures.end()};
    }
    return {figure};
}

void AddStills(std::vector<Cell>& cells, const Figure& figure, const std::string& name, const Options& options) {
    for (const std::string& view : options.Views) {
        const std::vector<Triangle> triangles = figure.Pose("", 0);
        cells.push_back({fmt::format("{} {}", name, triangles.size()), triangles, ViewNamed(view)});
        FrameAlike(std::span(cells).last(1));
    }
}

void AddStrips(std::vector<Cell>& cells, const Figure& figure, const std::vector<std::string>& patterns,
               const Options& options) {
    for (const std::string& clip : figure.ClipNames()) {
        const auto matches = [&](const std::string& pattern) { return fnmatch(pattern.c_str(), clip.c_str(), 0) == 0; };
        if (std::ranges::none_of(patterns, matches))
            continue;
        for (const std::string& view : options.Views) {
            for (int frame = 0; frame < options.Frames; ++frame) {
                // Dividing by one less than the number of frames puts the last picture at the
                // clip's very end: 8 frames of a 1.4 s clip are 0.2 s apart, from 0 to 1.4. A
                // single frame shows time 0, and the `max` keeps it from dividing by zero.
                const float time = figure.ClipLength(clip) * float(frame) / float(std::max(options.Frames - 1, 1));
                cells.push_back(
                    {frame == 0 ? clip : fmt::format("{:.2f}", time), figure.Pose(clip, time), ViewNamed(view)});
            }
            // The whole strip is framed in one call, whereas each still is framed by itself.
            FrameAlike(std::span(cells).last(options.Frames));
        }
    }
}

void Draw(const Options& options) {
    std::vector<Cell> cells;
    for (const std::string& given : options.Figures) {
        // A clip given after the colon takes the place of `--clips` for this figure: `body:Run*`
        // draws only the clips that match `Run*`.
        const size_t colon = given.find(':');
        const std::vector<std::string> clips =
            colon == std::string::npos ? options.Clips : std::vector{given.substr(colon + 1)};
        for (const std::string& description : Expand(given.substr(0, colon), options.Baked)) {
            const Figure figure(options.Baked, description, options.ClipSource);
            if (clips.empty())
                AddStills(cells, figure, description.substr(description.rfind('/') + 1), options);
            else
                AddStrips(cells, figure, clips, options);
        }
    }
    if (cells.empty())
        throw std::runtime_error("there is nothing to draw");
    // Done after all framing, so that a width asked for has the last word.
    if (options.Width > 0)
        for (Cell& cell : cells)
            cell.Width = options.Width;

    // Pictures that belong together, a strip or the views of one model, stay in one row. The
    // columns aim at the root of 1.5 times the cells, rounded to whole groups: 24 stills of one
    // view give 6 columns of 300 pixels, and three strips of 8 give 0.75, so one group of 8
    // columns at 225. The cap of 600 holds for sheets with few columns.
    const int group = options.Clips.empty() || options.Frames == 1 ? int(options.Views.size()) : options.Frames;
    const int groups = std::max(1, int(std::round(std::sqrt(1.5 * double(cells.size())) / group)));
    const int columns = options.Columns > 0 ? options.Columns : group * groups;
    SaveSheet(cells, columns, options.CellSize > 0 ? options.CellSize : std::min(SheetWidth / columns, 600),
              options.Output);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws a contact sheet of baked models, or of their clips. Labels give the number of triangles.");
    app.add_option("figures", options.Figures,
                   "A model or a folder; model#Mesh; model+clothes; model+model@Node; any of them:Clip")
        ->required();
    app.add_option("-o,--output", options.Output, "The PNG file")->capture_default_str();
    // Several values go into one word, split at commas. Without the limit on extra arguments, the
    // option would swallow the figures that follow it.
    app.add_option("-v,--views", options.Views, "front, quarter, side, left, back, top, game, facing or YAW:PITCH")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("-c,--clips", options.Clips, "Draw a strip of each clip that matches, such as 'Run*,Idle'")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--from", options.ClipSource, "The model that has the clips");
    app.add_option("-f,--frames", options.Frames, "Pictures in a strip")->check(CLI::PositiveNumber);
    app.add_option("--columns", options.Columns, "Pictures in a row");
    app.add_option("--cell", options.CellSize, "Pixels across one picture");
    app.add_option("--metres", options.Width, "Metres across every picture, to compare sizes");
    app.add_option("--baked", options.Baked, "The folder of baked files")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Loading, naming and drawing all report trouble by throwing, which ends here as a message and
    // exit status 1.
    try {
        Draw(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
