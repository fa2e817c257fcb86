#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
}

namespace Quadrel::Core {

class IAppsFlyerTrackService;
class ICrashReportService;
class IFirebaseTrackService;
class ITrackService;
class UserModel;
struct AnalyticsEvent;

/// Where the ad code reports: attribution, crash reports, the analytics SDK, the game's analytics, the player whose
/// summary each event carries, and the remote diagnostic log. Any may be absent.
struct AdTrackers
{
    /// The remote log's context of the ad code.
    static constexpr std::string_view RemoteLogContext = "admon";
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::shared_ptr<IAppsFlyerTrackService> Attribution;
    std::shared_ptr<ICrashReportService> CrashReports;
    std::shared_ptr<IFirebaseTrackService> Analytics;
    std::shared_ptr<ITrackService> Tracking;
    std::shared_ptr<UserModel> User;
    std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;

    void RemoteInfo(std::string message, Parameters parameters = {}) const;
    void RemoteWarning(std::string message, Parameters parameters = {}) const;
    void RemoteError(std::string message, Parameters parameters = {}) const;
    /// An "ad_monetization" event whose genus is the player's summary, unless it is given.
    void TrackAdEvent(AnalyticsEvent event) const;
    /// "rewarded_impression", "interstitial_impression": to attribution and to the analytics SDK.
    void TrackImpressionEvent(std::string_view name) const;
    /// The revenue of one impression, to attribution and to the analytics SDK.
    void TrackRevenue(std::string_view format, const std::string& network, const std::string& slot, double revenue,
                      const std::string& currency) const;
    /// A report that is kept by the crash reporter without ending the app.
    void ReportNonFatal(std::exception_ptr error) const;
};

/// A revenue as invariant text, e.g. "0.0125".
std::string RevenueText(double revenue);

} // namespace Quadrel::Core
