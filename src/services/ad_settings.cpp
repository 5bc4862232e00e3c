/*
 * Keeps each settings asset in a process-wide optional and hands out references into it. An empty
 * optional means not loaded, so Reload only resets it and the next Settings call reads the asset.
 * A reference must not be kept across Reload.
 */
#include "services/ad_settings.h"

#include <optional>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/store/json_record.h"

namespace game {
namespace {
template <class T>
T LoadAsset(const char* className) {
    T settings;
    std::string path = std::string("Settings/") + className;
    auto doc = engine::Resources::LoadJson(path);
    // The built-in values returned here are cached like a loaded asset, so the error is not logged
    // again until a Reload makes the next use retry.
    if (!doc) {
        engine::Log::Error(std::string("ADS: no ") + className + " asset; using the built-in values");
        return settings;
    }
    if (!store::JsonRecord::ReadInto(doc->dump(), settings))
        engine::Log::Error(std::string("ADS: ") + className + " is not valid; using the built-in values");
    return settings;
}
std::optional<PrimaryAdSettings> primarySettings;
std::optional<BackupAdSettings> backupSettings;
}  // namespace

const PrimaryAdSettings& PrimaryAdSettings::Settings() {
    if (!primarySettings) primarySettings = LoadAsset<PrimaryAdSettings>("PrimaryAdSettings");
    return *primarySettings;
}
void PrimaryAdSettings::Reload() {
    primarySettings.reset();
}
void PrimaryAdSettings::Use(const PrimaryAdSettings& settings) {
    primarySettings = settings;
}

const BackupAdSettings& BackupAdSettings::Settings() {
    if (!backupSettings) backupSettings = LoadAsset<BackupAdSettings>("BackupAdSettings");
    return *backupSettings;
}
void BackupAdSettings::Reload() {
    backupSettings.reset();
}

}  // namespace game
