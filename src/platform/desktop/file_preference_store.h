#pragma once

#include "engine/content/node.h"
#include "engine/core/ref.h"
#include "platform/desktop/data_folder.h"
#include "platform/preference_store.h"

#include <optional>

namespace platform {

/// The preferences as one JSON file in the data folder, with the previous good copy beside it.
/// A file that cannot be read is set aside under another name, and the copy takes its place.
class FilePreferenceStore final : public PreferenceStore, public engine::Trackable {
public:
    /// Throws if another process uses the folder.
    explicit FilePreferenceStore(const std::filesystem::path& folder);
    ~FilePreferenceStore() override;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override { _isFlushDue = true; }

private:
    /// False if there is no such file, or if it is set aside. `goodCopy`, if given, holds keys that a file of these
    /// preferences holds some of.
    bool Read(const std::filesystem::path& file, const engine::Node* goodCopy);
    void SetAside(const std::filesystem::path& file, std::string_view reason);
    void WriteIfDue();
    void KeepPreviousCopy() const;
    std::optional<double> Number(std::string_view key) const;

    DataFolderLock _lock;
    std::filesystem::path _file;
    std::filesystem::path _previousFile;
    engine::Node _values{engine::Node::Kind::Map};
    std::string _onDisk; ///< The text last read or written.
    bool _isFlushDue = false;
    bool _isBlocked = false; ///< A damaged file could not be moved out of the way.
};

} // namespace platform
