#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// A record that stores itself as JSON text under its `Name` in the preference store.
///
/// Beside it the store keeps the text that was there before the last save. Stored text that cannot be read is logged
/// and put aside, and that earlier text is read instead; failing that too, the record stays as it is.
class SaveAbleObject : public Bindable {
public:
    virtual std::string Name() const { return "Saveable"; }

    void Load();
    /// Overwrites the fields that the text holds. False, with a warning and no change, if it cannot be read.
    bool Load(std::string_view text);
    /// Writes and flushes.
    void Save();
    /// Removes the stored entry and flushes.
    void Clear();
};

/// A record whose first values are authored as settings, and which stores itself under the name of their file in the
/// same way as a `SaveAbleObject`.
class SaveableScriptableObject : public Settings {
public:
    /// Does nothing the second time, so that changes made since the first are kept.
    void Load();
    /// Overwrites the fields that the text holds. False, with a warning and no change, if it cannot be read. The
    /// warning calls the text `source`, or else by the record's name.
    bool Load(std::string_view text, std::string_view source = {});
    std::string SaveString();
    /// Writes the whole record and flushes.
    void Save();
    /// Removes the stored entry.
    void Delete();

private:
    bool _isLoaded = false;
};

} // namespace game
