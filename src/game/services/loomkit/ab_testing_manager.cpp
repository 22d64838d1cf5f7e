/*
 * Draws the test group of this installation once, stores it, and answers which group the player is
 * in. The first GetPlayerSample call triggers the draw and remembers the answer in _sample; the
 * other queries build on it. Samples are compared in their versioned form, so one stored under
 * another ABVersion matches no current group.
 */
#include "game/services/loomkit/ab_testing_manager.h"

#include "game/services/loomkit/vx_data_manager.h"

namespace game::Loomkit {

REGISTER_CLASS(ABTestingManager);

void ABTestingManager::OnStart() {
    if (Config().ABDebugLog)
        Log::Info("[AB Testing] : {0}", GetPlayerSample());
}

const std::string& ABTestingManager::GetPlayerSample() {
    if (!_sample) {
        GenerateSample();
        const std::string& forced = Config().ABForcedSample;
        // The draw above runs even when a sample is forced, and the forced one is not stored.
        _sample = VxManager::IsTestBuild() && !forced.empty() ? ConvertSample(forced) : GetSample();
    }
    return *_sample;
}

bool ABTestingManager::IsPlayerSample(const std::string& name) {
    // Each answer is kept per name, which holds because _sample does not change once set.
    if (!_results.Contains(name))
        _results[name] = GetPlayerSample() == ConvertSample(name);
    return _results.At(name);
}

bool ABTestingManager::IsPlayerSampleContains(std::string_view part) {
    const std::string& sample = GetPlayerSample();
    // Converting an empty name gives just the version prefix, such as "1-", so a sample from
    // another version is refused.
    return sample.starts_with(ConvertSample("")) && sample.find(part) != std::string::npos;
}

std::string ABTestingManager::ConvertSample(std::string_view name, bool raw) {
    return raw ? std::string(Trim(name)) : fmt::format("{}-{}", Config().ABVersion, Trim(name));
}

std::vector<std::string> ABTestingManager::GetABSamples() {
    if (Config().ABSamples.empty())
        return {};
    std::vector samples{ConvertSample("control")};
    for (const std::string& name : Config().ABSamples)
        samples.push_back(ConvertSample(name));
    return samples;
}

std::string ABTestingManager::GetSample() {
    return Hub().dataManager->GetPlayerSample();
}

void ABTestingManager::SetSample(std::string_view sample) {
    Hub().dataManager->SetPlayerSample(sample);
}

bool ABTestingManager::IsSample() {
    return Hub().dataManager->HasPlayerSample();
}

void ABTestingManager::GenerateSample() {
    if (IsSample())
        return;
    const std::vector<std::string> samples = GetABSamples();
    // Without a test nothing is drawn, so that a first launch plays out like any other with the same seed.
    const float drawn = samples.empty() ? 1 : Random::Value();
    // With control and two others each share is 1/3: a draw of 0.5 misses 0.33, falls below 0.67
    // and picks samples[1].
    for (size_t i = 0; i < samples.size(); ++i)
        if (drawn < GetABPercent() * static_cast<float>(i + 1))
            return SetSample(samples[i]);
    SetSample("");
}

} // namespace game::Loomkit
