#pragma once

#include <string>

namespace platform {

/// The desktop around the game's window. This base class is the one of a run without a player: it only logs.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void OpenAddress(const std::string& address);
    virtual void CopyToClipboard(const std::string& text);
    virtual void Notify(const std::string& text);
};

/// The player's own desktop. What it cannot do is logged as a warning.
class PlayersShell final : public Shell {
public:
    explicit PlayersShell(std::string productName) : _productName(std::move(productName)) {}

    void OpenAddress(const std::string& address) override;
    void CopyToClipboard(const std::string& text) override;
    void Notify(const std::string& text) override;

private:
    std::string _productName;
};

} // namespace platform
