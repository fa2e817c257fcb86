/*
 * Finds out when the app first started, working wholly in the constructor. It reads the time kept
 * in preferences or, when there is none, stores the present time, and keeps the result in memory.
 */
#include "Packages/CorvaneTrack/TrackAppTransparencyProvider.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"

namespace Corvane::Services::Track {

TrackAppTransparencyProvider::TrackAppTransparencyProvider(std::shared_ptr<Core::PreferencesBase> prefs,
                                                           std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                                                           bool initializeForServer)
{
    // Both checks run before the return, so the second is made even when the first fails. Either
    // failure leaves the time at 0.
    const bool hasPrefs = static_cast<bool>(Core::Preconditions::NotNull(prefs, "prefs"));
    const bool client = static_cast<bool>(Core::Preconditions::False(initializeForServer, "initializeForServer"));
    if (!hasPrefs || !client)
        return;
    _prefs = std::move(prefs);
    _deviceInfo = std::move(deviceInfo);
    try {
        const std::int64_t now = Core::TimeUtil::CurrentTimeStampInMilliseconds();
        if (_prefs->HasKey(InstallTimestampKey)) {
            // A stored time wins over the present one: with 1000 stored and 5000 now, the result
            // is 1000.
            _firstColdStartInstallTimestamp = _prefs->GetLong(InstallTimestampKey, now);
        } else {
            _prefs->SetLong(InstallTimestampKey, now);
            _prefs->Save();
            // Set last, so that a throw while storing leaves 0 here and not a time that was never
            // kept.
            _firstColdStartInstallTimestamp = now;
        }
    } catch (...) {
        // The first start stays unknown.
    }
}

} // namespace Corvane::Services::Track
