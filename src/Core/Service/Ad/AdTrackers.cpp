/*
 * Forwards ad events, revenue, errors and diagnostic messages to whichever trackers are set. Each
 * method tests its own pointers just before use, so a missing tracker drops its share of a report
 * without stopping the others. The struct keeps no state between calls, and its methods may be
 * called in any order.
 */
#include "Core/Service/Ad/AdTrackers.h"

#include "Core/Model/UserModel.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

// Takes the list by value so that its strings can be moved into the map instead of copied.
Corvane::Core::VariantMap ToVariants(AdTrackers::Parameters parameters)
{
    Corvane::Core::VariantMap values;
    for (auto& [key, value] : parameters)
        values.Set(std::move(key), std::move(value));
    return values;
}

} // namespace

void AdTrackers::RemoteInfo(std::string message, Parameters parameters) const
{
    if (RemoteLogger)
        RemoteLogger->Info(std::move(message), std::string(RemoteLogContext), ToVariants(std::move(parameters)));
}

void AdTrackers::RemoteWarning(std::string message, Parameters parameters) const
{
    if (RemoteLogger)
        RemoteLogger->Warn(std::move(message), std::string(RemoteLogContext), ToVariants(std::move(parameters)));
}

void AdTrackers::RemoteError(std::string message, Parameters parameters) const
{
    if (RemoteLogger)
        RemoteLogger->Error(std::move(message), std::string(RemoteLogContext), ToVariants(std::move(parameters)));
}

void AdTrackers::TrackAdEvent(AnalyticsEvent event) const
{
    if (!Tracking)
        return;
    // Overwrites whatever counter the caller put in the event.
    event.Counter = "ad_monetization";
    // A genus given by the caller wins; with neither a genus nor a user, the event goes out with
    // it empty.
    if (event.Genus.empty() && User)
        event.Genus = User->Genus();
    Tracking->Track(std::move(event));
}

void AdTrackers::TrackImpressionEvent(std::string_view name) const
{
    if (Attribution)
        Attribution->TrackEvent(name);
    if (Analytics)
        Analytics->TrackEvent(name);
}

void AdTrackers::TrackRevenue(std::string_view format, const std::string& network, const std::string& slot,
                              double revenue, const std::string& currency) const
{
    // Attribution receives the amount as text and the currency, while analytics below gets the
    // number itself along with format, network and slot.
    if (Attribution)
        Attribution->TrackAdMonetization(RevenueText(revenue), currency);
    if (Analytics)
        Analytics->TrackAdMonetization(format, network, slot, revenue, currency);
}

void AdTrackers::ReportNonFatal(std::exception_ptr error) const
{
    if (CrashReports)
        CrashReports->LogException(std::move(error));
}

std::string RevenueText(double revenue)
{
    return ToText(revenue);
}

} // namespace Quadrel::Core
