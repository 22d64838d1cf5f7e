/*
 * Carries out the desktop requests in two ways: the base class writes them to the log, while the
 * player's shell passes them to SDL or to the notify-send program and logs a warning when that
 * fails.
 */
#include "platform/desktop/shell.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace platform {

using engine::Log;

void Shell::OpenAddress(const std::string& address) {
    Log::Info("Link: {0}", address);
}

void Shell::CopyToClipboard(const std::string& text) {
    Log::Info("Clipboard: {0}", text);
}

void Shell::Notify(const std::string& text) {
    Log::Info("Notification: {0}", text);
}

void PlayersShell::OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open {0}: {1}", address, SDL_GetError());
}

void PlayersShell::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot use the clipboard: {0}", SDL_GetError());
}

void PlayersShell::Notify(const std::string& text) {
    // The "--" ends the options, so a name or text that begins with a dash is still shown as text.
    // The null ends the list.
    const char* const arguments[] = {"notify-send", "--", _productName.c_str(), text.c_str(), nullptr};
    pid_t child = 0;
    // The child has to be waited for, or it would stay behind as a zombie; a detached thread does
    // that without holding up the caller.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        Log::Warning("Cannot show a notification without notify-send: {0}", text);
}

} // namespace platform
