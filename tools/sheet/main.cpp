/*
 * Runs the engine on a small stage, captures frames and pastes them into one PNG sheet. The
 * options lead DrawSheet down one of two paths: a strip of moments for each template, or a single
 * picture for each sprite. Both share the stage, its camera and its caption label, and both count
 * cells with an index that the capture callback moves on, so cells land in the order in which they
 * are captured. Errors travel as exceptions to main, which turns them, and logged errors too, into
 * the exit code.
 */
#include "engine/animation/animator.h"
#include "engine/content/installation.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace engine;

struct Options {
    std::vector<std::string> Templates;
    std::vector<std::string> Props;
    std::vector<std::string> Parameters;
    // Should rise, as the engine only steps forward: a time already past is captured on the very
    // next step.
    std::vector<float> Times{0.03f, 0.08f, 0.15f, 0.25f, 0.4f, 0.6f, 0.9f};
    std::filesystem::path Content;
    std::string Output = "build/sheet.png";
    int CellWidth = 216;
    // For icons, 1 stands for no choice and gives ten columns.
    int Across = 1;
    float Width = 5; ///< Metres across a cell.
    float Pitch = 55;
    float Yaw = 0;
    float Height = 0;
    float Ahead = 0;
    bool Icons = false;
};

struct Icon {
    std::string Name;
    Asset<Sprite> Picture;
};

/// The paths themselves, and for a folder the templates directly in it.
std::vector<std::string> Expanded(const std::vector<std::string>& paths) {
    std::vector<std::string> templates;
    for (const std::string& path : paths) {
        if (Prototype::Exists(path)) {
            templates.push_back(path);
            continue;
        }
        const size_t before = templates.size();
        // Deeper files are left out: for the path units, the last slash of units/archer is at 5,
        // the length of the path, but that of units/elves/archer is at 11.
        for (const std::string& file : ContentFiles::List(path, ".yaml"))
            if (file.rfind('/') == path.size())
                templates.push_back(file);
        if (templates.size() == before)
            throw std::runtime_error("there is no template or folder " + path);
    }
    return templates;
}

/// Every sprite that a settings file names, by path or as a portrait written in place, captioned with its keys.
void FindIcons(const Node& node, const std::string& name, std::vector<Icon>& icons) {
    // Tested before the plain map, so that a portrait counts as one icon and its own keys are not
    // searched.
    if (node.IsMap() && node.Find("Model")) {
        icons.push_back({name, Asset<Sprite>(Sprite::Read(node))});
    } else if (node.IsScalar()) {
        if (node.Text().starts_with("sprites/") && Sprite::Exists(node.Text()))
            icons.push_back({name, Asset<Sprite>(node.Text())});
    } else if (node.IsMap()) {
        // Keys join up on the way down: Archer, then Attack, then the first item of a list give
        // the caption Archer Attack 0.
        for (const Node& entry : node.Entries())
            FindIcons(entry, name.empty() ? entry.Key() : name + " " + entry.Key(), icons);
    } else if (node.IsList()) {
        for (size_t i = 0; i < node.Items().size(); ++i)
            FindIcons(node.Items()[i], fmt::format("{} {}", name, i), icons);
    }
}

/// The drawings and portraits directly in each folder, and all that each settings file names. A file of settings
/// gives its keys as captions.
std::vector<Icon> Icons(const std::vector<std::string>& paths) {
    std::vector<Icon> icons;
    const auto add = [&](const std::string& file, std::string_view name) {
        // The 5 is the length of .yaml. A YAML file with a Model is a sprite itself and is added
        // like a drawing, while one without is searched for the sprites it names.
        if (file.ends_with(".yaml") && !ContentFiles::Yaml(file.substr(0, file.size() - 5)).Find("Model"))
            FindIcons(ContentFiles::Yaml(file.substr(0, file.size() - 5)), "", icons);
        else
            icons.push_back({std::string(name), Asset<Sprite>(file.substr(0, file.rfind('.')))});
    };
    for (const std::string& path : paths) {
        const size_t before = icons.size();
        for (const char* extension : {".svg", ".png", ".yaml"})
            for (const std::string& file : ContentFiles::List(path, extension))
                if (file.rfind('/') == path.size())
                    add(file + extension, file.substr(path.size() + 1));
        // Only when the path yields nothing as a folder is it tried as a settings file.
        if (icons.size() == before && ContentFiles::Find(path, {".yaml"}))
            add(path + ".yaml", "");
        if (icons.size() == before)
            throw std::runtime_error("there are no sprites in " + path);
    }
    return icons;
}

void AimCamera(SceneObject& camera, const Options& options) {
    constexpr float DistanceOverWidth = 2.49f; // For the stage's lens, on a picture of 3:4.
    constexpr float EyeLevel = 1;
    const Vector3 focus = Vector::Up * EyeLevel + Euler(0, options.Yaw, 0) * Vector::Forward * options.Ahead;
    camera.SetRotation(Euler(options.Pitch, 0, 0));
    // Uses the camera's forward direction, so the rotation has to be set first. The default width
    // of 5 puts the camera 12.45 metres from the focus.
    camera.SetPosition(focus - camera.Forward() * (options.Width * DistanceOverWidth));
}

void SetParameters(const SceneObject& subject, const std::vector<std::string>& parameters) {
    for (const std::string& parameter : parameters) {
        const std::vector<std::string_view> sides = Split(parameter, '=');
        // A bare name means 1: Attack sets 1, and Speed=1.3 sets 1.3.
        const std::optional<double> value = sides.size() == 2 ? ParseNumber(sides[1]) : 1;
        if (!value)
            throw std::runtime_error("--set takes NAME or NAME=NUMBER, not " + parameter);
        for (const Ref<Animator>& animator : subject.GetComponentsInChildren<Animator>())
            animator->SetFloat(sides[0], static_cast<float>(*value));
    }
}

void Paste(const Picture& cell, Picture& sheet, int index) {
    // The sheet has to be a whole number of cells wide. With 7 columns, index 9 lands in column 2
    // of row 1, both counted from 0.
    const int columns = sheet.Width / cell.Width;
    // The last row and column of each cell are left out, as a rule between them.
    for (int y = 0; y < cell.Height - 1; ++y)
        std::copy_n(&cell.At(0, y), cell.Width - 1,
                    &sheet.At(index % columns * cell.Width, index / columns * cell.Height + y));
}

/// One picture each, on the stage's ground, as large as the cell allows.
void DrawIcons(Engine& engine, const SceneObject& stage, const Options& options) {
    const std::vector<Icon> icons = Icons(options.Templates);
    const Ref<Label> caption = stage.GetComponentInChildren<Label>();
    const Ref<SceneObject> frame = stage.FindDescendant("Picture");
    frame->SetActive(true);
    const int columns = options.Across > 1 ? options.Across : 10;
    const int rows = (static_cast<int>(icons.size()) + columns - 1) / columns;
    Picture sheet(Screen::Width() * columns, Screen::Height() * rows);
    int index = 0;
    for (const Icon& icon : icons) {
        caption->SetText(icon.Name);
        frame->GetComponent<Image>()->SetSprite(icon.Picture);
        // This step is not captured, so the new caption and sprite have been through one whole
        // step before their picture is taken.
        engine.Step();
        engine.Step(Engine::SimulatedFrame, [&] { Paste(Graphics::Capture(), sheet, index++); });
    }
    sheet.SavePng(options.Output);
}

void DrawSheet(const Options& options) {
    std::vector<std::filesystem::path> content = InstalledContentFolders();
    if (!options.Content.empty())
        content.insert(content.begin(), options.Content);
    Engine engine(content, 1);
    // Gives the 3:4 picture that AimCamera's distance is reckoned for: 216 wide is 288 high.
    Screen::SetWindowSize(options.CellWidth, options.CellWidth * 4 / 3);

    const Ref<SceneObject> stage = Template<>("templates/sheet_stage").Instantiate();
    AimCamera(*stage->Find("Camera"), options);
    if (options.Icons) {
        DrawIcons(engine, *stage, options);
        return;
    }
    const Ref<Label> caption = stage->GetComponentInChildren<Label>();
    for (const std::string& prop : options.Props)
        Template<>(prop).Instantiate(Vector::Zero, Euler(0, options.Yaw, 0));

    const std::vector<std::string> templates = Expanded(options.Templates);
    // Across counts strips, not cells: with 2 across and 7 times the sheet has 14 columns, and 5
    // templates take 3 rows.
    const int rows = (static_cast<int>(templates.size()) + options.Across - 1) / options.Across;
    Picture sheet(Screen::Width() * options.Across * static_cast<int>(options.Times.size()), Screen::Height() * rows);
    int index = 0;
    for (const std::string& path : templates) {
        const Ref<SceneObject> subject =
            Template<>(path).Instantiate(Vector::Up * options.Height, Euler(0, options.Yaw, 0));
        subject->SetActive(true);
        // Comes before the subject's first step, so that its opening frames already show the
        // parameters.
        SetParameters(*subject, options.Parameters);
        const float start = Time::Unscaled();
        for (const float time : options.Times) {
            caption->SetText(time == options.Times.front() ? path.substr(path.rfind('/') + 1)
                                                           : fmt::format("{} s", time));
            // Stops one and a half frames early because the captured step adds a frame itself,
            // which puts the picture within half a frame of the time asked for. If a frame were
            // 0.02 s, a time of 0.4 would wait until 0.38 and capture at 0.40.
            while (Time::Unscaled() - start + 1.5 * Engine::SimulatedFrame < time)
                engine.Step();
            engine.Step(Engine::SimulatedFrame, [&] { Paste(Graphics::Capture(), sheet, index++); });
        }
        // The subject may already be gone by the end of its strip.
        if (subject)
            subject->Destroy();
        // Runs before the next subject's start is read, so it does not count towards that strip's
        // times.
        engine.Step();
    }
    sheet.SavePng(options.Output);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Draws a contact sheet with the game's renderer: for each template, a strip of its first moments.");
    // Affects only options added after it, so it precedes them for the help to show the defaults
    // from Options.
    cli.option_defaults()->always_capture_default();
    cli.add_option("templates", options.Templates, "Content paths of templates, models or folders")->required();
    cli.add_flag("--icons", options.Icons,
                 "Draw sprites instead: the pictures and portraits in folders, and all that settings files name");
    cli.add_option("-o,--output", options.Output, "The PNG file");
    cli.add_option("-t,--times", options.Times, "Seconds, rising")->delimiter(',');
    cli.add_option("-w,--width", options.Width, "Metres across a picture; the game shows 12")
        ->check(CLI::PositiveNumber);
    cli.add_option("--cell", options.CellWidth, "Pixels across a picture")->check(CLI::Range(30, 1500));
    cli.add_option("--across", options.Across, "Strips side by side")->check(CLI::PositiveNumber);
    cli.add_option("--pitch", options.Pitch, "Degrees that the camera looks down");
    cli.add_option("--yaw", options.Yaw, "Degrees that the subject is turned; 180 faces the camera");
    cli.add_option("--height", options.Height, "Metres from the ground up to the subject");
    cli.add_option("--ahead", options.Ahead, "Metres ahead of the subject at which the camera looks");
    cli.add_option("--with", options.Props, "Templates that stand there throughout")->delimiter(',');
    cli.add_option("--set", options.Parameters, "Animator parameters: Attack,Speed=1.3")->delimiter(',');
    cli.add_option("--content", options.Content, "A content folder whose files come before the game's")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);

    bool hasFailed = false;
    // Has to live through DrawSheet: an error that is logged but not thrown still lets the sheet
    // be saved, yet makes the program exit with failure.
    const LogListener listener([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
    try {
        DrawSheet(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        hasFailed = true;
    }
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
