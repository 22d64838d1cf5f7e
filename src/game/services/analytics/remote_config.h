#pragma once

#include <cstdint>
#include <string_view>

namespace game::Analytics {

/// The keys of the analytics service's remote configuration. The game fetches none: every value it could tune from
/// afar lives in its own settings.
class RemoteConfig {
public:
    static constexpr std::string_view MinimumFetchInternalInMilliseconds = "MinimumFetchInternalInMilliseconds";
    static constexpr std::string_view UpdateHardVersion = "UpdateHardVersionAndroid";
    static constexpr std::string_view UpdateSoftVersion = "UpdateSoftVersionAndroid";

    static constexpr int64_t FetchInterval = 0; ///< Milliseconds.
    static constexpr bool IsInitialised = false;

    static void Init() {}
};

} // namespace game::Analytics
