/*
 * Puts a post's text on the clipboard before saving its picture, so a save that fails costs only
 * the picture.
 */
#include "platform/desktop/desktop_sharing.h"

#include "engine/core/log.h"
#include "platform/desktop/data_folder.h"

namespace platform {

void ClipboardShareSheet::Share(const SharedPost& post) {
    const std::string text = post.Link.empty() ? post.Text : post.Text + "\n" + post.Link;
    _shell->CopyToClipboard(text);
    _shell->Notify("Copied to the clipboard: " + text);
    if (post.Picture.empty())
        return;
    try {
        // Only the last part of the name counts: "a/b.png" is saved as "b.png" directly in the
        // data folder.
        ReplaceFile(_dataFolder / std::filesystem::path(post.PictureName).filename(), post.Picture);
    } catch (const std::system_error& error) {
        engine::Log::Warning("The picture to share was not saved: {0}", error.what());
    }
}

} // namespace platform
