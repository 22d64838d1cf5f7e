/*
 * Describes the computer to the game: product, hardware, language, network state and a lasting id.
 * Most of it is gathered once, in the constructor, from the platform settings, SDL, uname and the
 * text files that Linux keeps under /proc and /sys. A value that cannot be read becomes empty,
 * zero or Unknown instead of an error. Network state alone is asked for anew at each call.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/content/asset.h"
#include "engine/core/application.h"
#include "engine/core/text.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

namespace platform {

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct PlatformSettings final : Settings {
    void Bind(Fields& fields) override { FIELDS(fields, Platform, ProductName, Identifier, Installer); }

    PlatformKind Platform = PlatformKind::Android;
    std::string ProductName;
    std::string Identifier;
    std::string Installer;
};

using enum SystemLanguage;

/// The first entry that a locale's name starts with counts.
constexpr std::pair<std::string_view, SystemLanguage> Locales[] = {
    {"af", Afrikaans},
    {"ar", Arabic},
    {"eu", Basque},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en", English},
    {"et", Estonian},
    {"fo", Faroese},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"hu", Hungarian},
    {"is", Icelandic},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"nb", Norwegian},
    {"nn", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sr", SerboCroatian},
    {"hr", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional},
    {"zh", ChineseSimplified},
};

SystemLanguage LanguageOfUser() {
    // The first variable that is set and not empty decides, even if its language is not known:
    // LC_ALL=C gives Unknown whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return Unknown;
}

/// The file's first line that starts with `label`, from after its colon if it has one. Empty if there is none.
std::string LineOf(const fs::path& file, std::string_view label = {}) {
    std::ifstream in(file);
    // Without a colon find gives npos, and npos + 1 wraps to 0, so the whole line is kept. A file
    // that cannot be opened yields no lines and thus an empty result.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(label))
            return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
    return {};
}

int NumberOf(const fs::path& file, std::string_view label, double unit) {
    // A missing or unreadable number counts as 0, and the cast drops the fraction: 8573157376
    // bytes with a unit of 1 << 20 give 8176.
    return static_cast<int>(ParseNumber(LineOf(file, label)).value_or(0) / unit);
}

std::string KeptUniqueId(const fs::path& file) {
    std::string id = LineOf(file);
    if (id.empty()) {
        // Not the engine's generator: the same seed must not give two installations the same id.
        std::random_device random;
        // Four 32-bit numbers, padded to 8 digits each, give 32 hexadecimal digits.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        // The stream makes no folders, so the folder must exist by now. If the write fails, the id
        // lasts for this run only.
        std::ofstream(file) << id << '\n';
    }
    return id;
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // The code must be followed by a separator or the end of the name: de_DE.UTF-8 is German, but
    // fil_PH is not Finnish, as its first separator stands at 3 and not at 2. The longer zh_TW and
    // zh_HK must stay ahead of zh, which would otherwise claim them.
    for (const auto& [code, language] : Locales)
        if (locale.starts_with(code) &&
            std::min(locale.find_first_of("_.@", code.size()), locale.size()) == code.size())
            return language;
    return Unknown;
}

DesktopDevice::DesktopDevice(const fs::path& dataFolder, bool hasPlayer) : _hasPlayer(hasPlayer) {
    const Asset<PlatformSettings> settings("settings/platform");
    _product = {settings->ProductName, settings->Identifier, QUELMARK_VERSION, settings->Installer};

    utsname system{};
    uname(&system);
    _info = {
        .Platform = settings->Platform,
        .UniqueId = KeptUniqueId(dataFolder / "device_id"),
        .Model = fmt::format("Desktop {}", system.machine),
        .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .ProcessorType = LineOf("/proc/cpuinfo", "model name"),
        .ProcessorCount = SDL_GetCPUCount(),
        .ProcessorFrequency = NumberOf("/proc/cpuinfo", "cpu MHz", 1),
        .Memory = SDL_GetSystemRAM(),
    };
    // Without a player both fields keep their defaults, whatever the environment and the graphics
    // card. The divisor gives mebibytes, the unit in which SDL reports the main memory; if the
    // driver offers no such file, the result is 0.
    if (hasPlayer) {
        _info.Language = LanguageOfUser();
        _info.GraphicsMemory = NumberOf("/sys/class/drm/card0/device/mem_info_vram_total", {}, 1 << 20);
    }
}

bool DesktopDevice::IsNetworkReachable() const {
    if (!_hasPlayer)
        return true;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool isReachable = false;
    // Masking both flags and comparing with IFF_RUNNING accepts an interface that runs and is not
    // the loopback, which has both set. This shows that there is a link, not that any server
    // answers.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        isReachable |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return isReachable;
}

void DesktopDevice::RequestAdvertisingId(Action<std::string> answer) {
    // There is no advertising id here, so the answer is an empty string, passed through
    // Application::Post rather than called directly.
    Application::Post({Forever(), [answer] { answer({}); }});
}

} // namespace platform
