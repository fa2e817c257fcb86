#pragma once

#include "MemoryStore.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Managed/DravexManager.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediator.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediatorFactory.h"
#include "Packages/CorvaneAds/Managed/UniZuvaAdsRunner.h"
#include "Support/LoopTest.h"
#include "sandbox/Plugins/ConsentPlatform.h"

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Ads::Managed::Testing {

/// A mediator that records what the runner and the consent applier hand it.
class RecordingMediator final : public IMediator
{
public:
    void Initialize(const std::optional<Core::VariantMap>& mediatorContext,
                    const std::vector<std::string>& networksToDisable, InitializationFinished onInitializationFinished,
                    const std::shared_ptr<IReportService>& reportService, const std::string& playerId,
                    const std::optional<CorvanePrivacyPolicy>& privacyPolicy) override
    {
        Context = mediatorContext;
        Networks = networksToDisable;
        // Kept and not called, so initialization stays open until the test invokes Finished with
        // the result it wants.
        Finished = std::move(onInitializationFinished);
        Reports = reportService;
        PlayerId = playerId;
        // A missing policy is stored as a default one, so a test cannot tell the two apart here.
        Policy = privacyPolicy.value_or(CorvanePrivacyPolicy());
    }
    void SetGdprConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) override
    {
        // Appended in call order, whereas Initialize overwrites its fields and leaves just the
        // latest call.
        Consents.emplace_back(consentStatuses, isSubjectToGdpr);
    }
    std::optional<ZuvaInitializedResult> GetAdsNetworkInfo() const override { return ZuvaInitializedResult{}; }
    std::string ToString() const override { return "recording"; }

    // Empty both before Initialize and after an Initialize without a context; look at Finished to
    // tell these apart.
    std::optional<Core::VariantMap> Context;
    std::vector<std::string> Networks;
    InitializationFinished Finished;
    std::shared_ptr<IReportService> Reports;
    std::string PlayerId;
    CorvanePrivacyPolicy Policy;
    std::vector<std::pair<std::map<std::string, bool>, bool>> Consents;
};

class RecordingMediatorFactory final : public IMediatorFactory
{
public:
    std::shared_ptr<IMediator> create(ZuvaConstants::MediatorType mediatorType) override
    {
        // Every request gets the same mediator whatever the type, so Asked is the one place where
        // the requested type shows.
        Asked.push_back(mediatorType);
        return Mediator;
    }
    std::shared_ptr<RecordingMediator> Mediator = std::make_shared<RecordingMediator>();
    std::vector<ZuvaConstants::MediatorType> Asked;
};

/// An ad factory whose report service keeps its events in memory; it makes no ads.
class RecordingAdFactory final : public IAdFactory
{
public:
    std::shared_ptr<IIncentivizedCreditQueue> IncentivizedCreditQueue() const override { return nullptr; }
    std::shared_ptr<IReportService> ReportService() const override { return Service; }
    // The service is stopped here and not in Destroy, which merely counts, so reports made after
    // the runner destroys its factory are still recorded.
    ~RecordingAdFactory() override { Service->Destroy(); }

    void Start() override
    {
        ++Starts;
        Service->Start();
    }
    void Destroy() override { ++Destroys; }
    // Code under test must cope with null from all the ad creators.
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const OptionalText&) override { return nullptr; }
    std::shared_ptr<PrestitialAd> CreatePrestitialAd(const OptionalText&) override { return nullptr; }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const OptionalText&) override { return nullptr; }
    std::shared_ptr<BannerAd> CreateBannerAd(const OptionalText&, std::optional<AdSize>, BannerPosition, bool) override
    {
        return nullptr;
    }
    std::shared_ptr<BannerAd> CreateBannerAd(const OptionalText&, AdSize, int, int) override { return nullptr; }

    /// The recorded events' types.
    std::vector<std::string> Types() const
    {
        std::vector<std::string> types;
        // In the order the events were added. An event without a type appears as (none) instead of
        // shifting the others.
        for (const ReportEvent& event : Store->Added)
            types.push_back(Text(event.ToDictionary().value(), "type"));
        return types;
    }
    // Throws for an index beyond the recorded events, so a missing report fails the test at once.
    Core::VariantMap Fields(std::size_t index) const { return Store->Added.at(index).ToDictionary().value(); }
    /// A field's text, or its JSON when it is no text; "(none)" without the field.
    static std::string Text(const Core::VariantMap& fields, std::string_view key)
    {
        const Core::Variant* value = fields.Find(key);
        if (!value)
            return "(none)";
        return value->AsString() ? *value->AsString() : value->ToString();
    }

    // Comes before Service, whose initializer takes it. Service's type is qualified because inside
    // this class the plain name ReportService means the member function.
    std::shared_ptr<MemoryStore> Store = std::make_shared<MemoryStore>();
    std::shared_ptr<Managed::ReportService> Service =
        std::make_shared<Managed::ReportService>(nullptr, Store, AdEngineEndpoint{});
    int Starts = 0;
    int Destroys = 0;
};

/// A clean consent manager over the consent platform stand-in, and the console's lines kept for the test.
class ManagedRunnerTest : public LoopTest
{
protected:
    ManagedRunnerTest()
    {
        // Installed before any test body runs, so the consent manager works with the platform that
        // the test can adjust through _platform.
        ConsentManager::InstallEnvironment({_platform, nullptr, nullptr});
        _console = Console::OnMessage().AddUntilRemoved(
            [this](const ConsoleMessage& message) { _log.push_back(message.Text); });
    }

    std::size_t Logged(std::string_view text) const
    {
        return std::ranges::count_if(_log, [text](const std::string& line) { return line.ends_with(text); });
    }

    std::shared_ptr<Sandbox::ConsentPlatform> _platform = std::make_shared<Sandbox::ConsentPlatform>();
    std::vector<std::string> _log;
    // Last member, so it is destroyed before the _log its callback fills.
    Subscription _console;
};

} // namespace Corvane::Ads::Managed::Testing
