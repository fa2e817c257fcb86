#include "Platform/Host/Host.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Host/UnkeptData.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Platform/Storage/ProtectedStore.h"

namespace Platform {

void InstallHost(const HostOptions& options)
{
    if (!std::filesystem::is_directory(options.AssetsFolder / "Settings")) {
        throw FileException("The game's assets are not in " + options.AssetsFolder.string() + ".");
    }

    auto settings = std::make_shared<Settings>();
    settings->MergeFolder(options.AssetsFolder / "Settings");
    if (!options.SettingsOverride.empty()) {
        settings->MergeFile(options.SettingsOverride);
    }
    Provide<Settings>(settings);

    auto profile = std::make_shared<DeviceProfile>();
    profile->MergeFile(options.AssetsFolder / "Data" / "DeviceProfile.json");
    Provide<DeviceProfile>(profile);

    auto application = std::make_shared<Application>(options.DataFolder, options.AssetsFolder);
    application->Version = settings->GetString("ApplicationVersion");
    Provide<Application>(application);

    auto preferences = std::make_shared<PlayerPreferences>(options.DataFolder / "preferences.json");
    // The application and these preferences are facilities of the same run and end with it.
    application->OnSaveState.AddForEventLifetime([preferences] { preferences->Save(); });
    Provide<PlayerPreferences>(preferences);

    Provide<ProtectedStore>(std::make_shared<ProtectedStore>(options.DataFolder / "install.key"));
    Provide<Localization>(std::make_shared<Localization>(options.AssetsFolder / "Texts"));
    Provide<JavaBridge>(std::make_shared<JavaBridge>());
    Provide<UnkeptData>(std::make_shared<UnkeptData>());
}

} // namespace Platform
