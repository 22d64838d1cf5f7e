/*
 * Gives the kit typed access to the platform's preference store. Each call on a single value
 * passes its key through GetKey, so reading, writing and deleting agree on the stored name;
 * changing the version there leaves earlier values unread under their old names.
 */
#include "game/services/loomkit/a_data_manager.h"

#include "platform/preference_store.h"
#include "platform/services.h"

namespace game::Loomkit {
namespace {

platform::PreferenceStore& Store() {
    return *platform::Current().Preferences;
}

} // namespace

bool ADataManager::HasKey(std::string_view key) {
    return Store().HasKey(GetKey(key));
}

void ADataManager::DeleteKey(std::string_view key) {
    Store().DeleteKey(GetKey(key));
}

void ADataManager::DeleteAll(bool confirm) {
    // Without confirm nothing happens. With it the store is emptied as a whole, not just the keys
    // made by GetKey.
    if (confirm)
        Store().DeleteAll();
}

void ADataManager::ForceSave() {
    Store().Flush();
}

int ADataManager::GetInt(std::string_view key, int fallback) {
    return Store().GetInt(GetKey(key), fallback);
}

void ADataManager::SetInt(std::string_view key, int value) {
    Store().SetInt(GetKey(key), value);
}

float ADataManager::GetFloat(std::string_view key, float fallback) {
    return Store().GetFloat(GetKey(key), fallback);
}

void ADataManager::SetFloat(std::string_view key, float value) {
    Store().SetFloat(GetKey(key), value);
}

std::string ADataManager::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(GetKey(key), fallback);
}

void ADataManager::SetString(std::string_view key, std::string_view value) {
    Store().SetString(GetKey(key), value);
}

// The record arrives holding the caller's fallback. A missing key reads as an empty object, which
// has no data field to replace it. A ContentError is logged and goes no further, so GetObject
// still returns a value.
void ADataManager::ReadOver(Bound record, std::string_view key) {
    try {
        record.ReadJson(GetString(key, "{}"), GetKey(key));
    } catch (const ContentError& error) {
        Log::Warning("[Loomkit] A stored value is lost: {0}", error.what());
    }
}

} // namespace game::Loomkit
