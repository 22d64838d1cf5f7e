#pragma once

#include "game/services/loomkit/vx_manager.h"

namespace game::Loomkit {

/// The test group of this installation, drawn once and kept. A sample is written with the version of the test before
/// it, as "1-control"; with no test configured it is the empty text.
class ABTestingManager final : public BaseManager {
public:
    const std::string& GetPlayerSample();
    /// `name` is without the version.
    bool IsPlayerSample(const std::string& name);
    bool IsPlayerSampleContains(std::string_view part);

    static std::string ConvertSample(std::string_view name, bool raw = false);
    /// The control group and then the configured ones, or none.
    static std::vector<std::string> GetABSamples();
    static float GetABPercent() { return 1.f / static_cast<float>(GetABSamples().size()); }

    /// The stored sample, whatever a debug build forces.
    static std::string GetSample();
    static void SetSample(std::string_view sample);
    static bool IsSample();

private:
    void OnWake() override { Hub().abTestingManager = this; }
    void OnStart() override;
    static void GenerateSample();

    OrderedMap<std::string, bool> _results;
    std::optional<std::string> _sample;
};

} // namespace game::Loomkit
