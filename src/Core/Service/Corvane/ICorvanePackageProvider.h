#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsSettings.h"
#include "Packages/CorvaneCore/Net/NetStatus.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCache.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCacheBase.h"
#include "Packages/CorvaneServices/Dravex/DravexService.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneServices/Messaging/MessagingService.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"
#include "Packages/CorvaneTrack/BatchedTrackServiceBase.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// Plain access to the services the kit's container built.
class ICorvanePackageProvider : public virtual Object
{
public:
    virtual Event<>& CorvaneAuthenticated() = 0;
    virtual const std::string& AppId() const = 0;
    virtual std::shared_ptr<Corvane::Services::ServiceClientBase> ServicesCommon() const = 0;
    virtual std::shared_ptr<Corvane::Core::ThreadDispatcherBase> ThreadDispatcher() const = 0;
    virtual std::shared_ptr<Corvane::Core::WebClientBase> WebClient() const = 0;
    virtual std::shared_ptr<Corvane::Core::NetStatusBase> NetStatus() const = 0;
    virtual std::shared_ptr<Corvane::Core::PreferencesBase> Preferences() const = 0;
    virtual std::shared_ptr<Corvane::Core::IHeartBeat> HeartBeat() const = 0;
    /// The direct tracking client (the billing service's receipts).
    virtual std::shared_ptr<Corvane::Services::Track::TrackServiceBase> TrackService() const = 0;
    /// The user id of the session set on `ServicesCommon`; none before the first login.
    virtual Corvane::Services::Vyid Vyid() const = 0;
    virtual std::shared_ptr<Corvane::Services::ServicesSettings> ServicesSettings() const = 0;
    virtual std::shared_ptr<Corvane::Services::DravexServiceBase> DravexService() const = 0;
    virtual std::shared_ptr<Corvane::Services::MessagingServiceBase> MessagingService() const = 0;
    virtual std::shared_ptr<Corvane::Services::CompliancePinCacheBase> CompliancePinCache() const = 0;
    /// The tracking package's batched service, which queues every analytics record on disk until it is delivered.
    virtual std::shared_ptr<Corvane::Services::Track::BatchedTrackServiceBase> BatchedTrackService() const = 0;
    /// The automatic analytics service: sessions, visits and the periodic device records.
    virtual std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsServiceBase> AnalyticsService() const = 0;
    /// Its settings, whose demographic record the game fills after sign-in.
    virtual std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsSettings> AnalyticsSettings() const = 0;
};

} // namespace Quadrel::Core
