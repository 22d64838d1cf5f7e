#pragma once

#include "platform/desktop/shell.h"
#include "platform/links.h"
#include "platform/share_sheet.h"

#include <filesystem>
#include <memory>

namespace platform {

/// Opens links with the desktop's own programs.
class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(std::shared_ptr<Shell> shell) : _shell(std::move(shell)) {}

private:
    void Launch(const std::string& address) override { _shell->OpenAddress(address); }

    std::shared_ptr<Shell> _shell;
};

/// A desktop has no share sheet: the text and link go on the clipboard and the picture into the data folder, and a
/// notification says so.
class ClipboardShareSheet final : public ShareSheet {
public:
    ClipboardShareSheet(std::shared_ptr<Shell> shell, std::filesystem::path dataFolder)
        : _shell(std::move(shell)), _dataFolder(std::move(dataFolder)) {}

    void Share(const SharedPost& post) override;

private:
    std::shared_ptr<Shell> _shell;
    std::filesystem::path _dataFolder;
};

} // namespace platform
