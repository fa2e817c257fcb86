#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneAnalytics/AnalyticsService.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneTrack/PlayerEvents.h"
#include "Packages/CorvaneTrack/TrackCalls.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/Strings.h"

#include <charconv>
#include <cmath>
#include <set>

// The game's own reports: each checks its arguments, asks the sampler where the report is optional, sends its
// records, tells the hooks and ends with the internal heartbeat.

namespace Corvane::Metrics::Analytics {

namespace Track = Services::Track;

namespace {

/// Every code followed by one space.
constexpr std::string_view LocalCurrencyCodes =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYR BZD CAD CDF "
    "CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP GEL GHS GIP GMD "
    "GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP "
    "LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD OMR PAB PEN "
    "PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD SSP STD SYP SZL THB TJS TMT TND "
    "TOP TRY TTD TWD TZS UAH UGX USD USN USS UYI UYU UZS VEF VND VUV WST XAF XAG XAU XBA XBB XBC XBD XCD XDR XFU XOF "
    "XPD XPF XPT XSU XTS XUA XXX YER ZAR ZMW CNH CNT GGP JEP IMP KID SLS PRB TVD BTC XBT ";

bool IsLocalCurrency(std::string_view code)
{
    static const std::set<std::string, std::less<>> codes = [] {
        std::set<std::string, std::less<>> set;
        for (std::size_t start = 0, space; (space = LocalCurrencyCodes.find(' ', start)) != std::string_view::npos;
             start = space + 1)
            set.emplace(LocalCurrencyCodes.substr(start, space - start));
        return set;
    }();
    return codes.contains(code);
}

/// The trimmed parameter at `index`; empty when there is none or it is blank.
std::string SafeParameter(const Parameters& parameters, std::size_t index)
{
    return index < parameters.size() ? Runtime::Trim(parameters[index]) : std::string();
}

std::string_view LoadTypeName(LoadType type)
{
    switch (type) {
    case LoadType::ColdBoot: return "cold_boot";
    case LoadType::AfterResume: return "after_resume";
    case LoadType::AfterStopInteractive: return "phase_transition";
    case LoadType::None: break;
    }
    return "";
}

} // namespace

bool AnalyticsService::ReportAccepted(std::string_view operation, std::initializer_list<bool> checks)
{
    if (Refused(operation))
        return false;
    // Without a text of its own: the facility's generic one.
    const bool started = Holds(Started(), Core::Preconditions::TrueDefaultMessage);
    return started && std::find(checks.begin(), checks.end(), false) == checks.end();
}

bool AnalyticsService::OnSetGameLanguage(std::string_view inGameLocale, std::string_view localeType)
{
    if (!ReportAccepted(
            "OnSetGameLanguage()",
            {Holds(!inGameLocale.empty(), "OnSetGameLanguage() has been called with an empty or null inGameLocale.")}))
        return false;
    if (_.Sampler->ShouldTrackGameLanguage()) {
        static_cast<void>(_.State->TrackService->LogLanguage(Track::LanguageCall{
            .Language = std::string(inGameLocale), .Taxonomy = {.Kingdom = "game_locale"}, .IsChanged = true}));
        const std::string type = localeType.empty() ? "game_ui_lang" : std::string(localeType);
        static_cast<void>(_.State->TrackService->LogCount(Track::CountCall{
            .Counter = "locale", .Value = 1, .Taxonomy = {.Kingdom = std::string(inGameLocale), .Phylum = type}}));
        Track::VTrackGameLocale event;
        event.Kingdom(std::string(inGameLocale));
        event.Phylum(type == "game_ui_lang" ? Track::VTrackGameLocale::EPhylum::GameUiLang
                                            : Track::VTrackGameLocale::EPhylum::GameboardLang);
        static_cast<void>(LogEvent(event.ToTrackEvent()));
    }
    _.Hooks->RaiseSetGameLanguage(inGameLocale);
    InternalHeartBeat(false);
    return true;
}

void AnalyticsService::StopMeasuringLoad(DateTime now)
{
    if (_accumulatedLoadSeconds < 0)
        return;
    _accumulatedLoadSeconds += (now - _loadStart).TotalSeconds();
    if (const auto facade = _.State->LogServiceFacade()) {
        Adapters::LogLoadTimeBuilder builder;
        _.State->FillBuilder(builder);
        builder.Category = LoadTypeName(_loadType);
        builder.LoadTime = _accumulatedLoadSeconds;
        facade->LogLoadTime(builder);
    } else {
        static_cast<void>(_.State->TrackService->LogCount(
            Track::CountCall{.Counter = "performance",
                             .Value = static_cast<std::int64_t>(std::nearbyint(_accumulatedLoadSeconds)),
                             .Taxonomy = {.Kingdom = "load_time",
                                          .Phylum = "load_screen",
                                          .Class = "total_time",
                                          .Family = std::string(LoadTypeName(_loadType)),
                                          .Genus = _.State->Settings->AppVersion()},
                             .Attribute = _.State->UserData,
                             .IsAutoCollected = true}));
    }
    _accumulatedLoadSeconds = -1;
    _loadType = LoadType::None;
}

bool AnalyticsService::OnStartInteractive(std::optional<std::string_view> userData)
{
    if (!ReportAccepted("OnStartInteractive()",
                        {Holds(!_isAppInteractive || _lastState == GameState::ResumedApp,
                               "OnStartInteractive() has been called twice without OnStopInteractive().")}))
        return false;
    SetUserData(userData);
    const DateTime now = _.State->UtcNow();
    StopMeasuringLoad(now);
    Enter(GameState::StartedInteractive);
    if (!_afterStartInteractive)
        _sessionActive = now;
    _afterStartInteractive = true;
    _isAppInteractive = true;
    LogVisit();
    _.Hooks->RaiseStartInteractive(_.State->UserData);
    RefreshAppLoadId("OnStartInteractive");
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnStopInteractive()
{
    if (!ReportAccepted("OnStopInteractive()",
                        {Holds(_isAppInteractive,
                               "OnStopInteractive() has been called, but OnStartInteractive() was not called.")}))
        return false;
    if (_accumulatedLoadSeconds < 0) {
        _accumulatedLoadSeconds = 0;
        _loadStart = _.State->UtcNow();
        _loadType = LoadType::AfterStopInteractive;
    }
    Enter(GameState::StoppedInteractive);
    _isAppInteractive = false;
    _.Hooks->RaiseStopInteractive();
    RefreshAppLoadId("OnStopInteractive");
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnSuccessfulPurchase(const TransactionInfo& transactionInfo, std::string_view localCurrency,
                                            double priceInLocalCurrency, std::string_view gameCurrency,
                                            double amountOfGameCurrencyPurchased, double priceInUSD)
{
    if (!ReportAccepted(
            "OnSuccessfulPurchase()",
            {Holds(!transactionInfo.TransactionId.empty(),
                   "Transaction info or transaction Id has not been set during OnSuccessfulPurchase() call."),
             static_cast<bool>(Core::Preconditions::True(
                 IsLocalCurrency(localCurrency), "Currency '{0}' is not correct during OnSuccessfulPurchase() call.",
                 localCurrency)),
             static_cast<bool>(Core::Preconditions::True(priceInLocalCurrency > 0,
                                                         "Local currency price '{0}' must be strictly positive.",
                                                         priceInLocalCurrency)),
             Holds(!gameCurrency.empty(), "Game currency has not been set during OnSuccessfulPurchase() call."),
             static_cast<bool>(Core::Preconditions::True(amountOfGameCurrencyPurchased > 0,
                                                         "Amount of game currency '{0}' must be strictly positive.",
                                                         amountOfGameCurrencyPurchased)),
             static_cast<bool>(Core::Preconditions::True(
                 priceInUSD > 0, "Product price '{0}' must be strictly positive.", priceInUSD))}))
        return false;
    static_cast<void>(
        _.State->TrackService->LogPayment(Track::PaymentCall{.Amount1 = static_cast<int>(amountOfGameCurrencyPurchased),
                                                             .Currency1 = std::string(gameCurrency),
                                                             .Provider = Track::Provider::Android,
                                                             .TransId = transactionInfo.TransactionId,
                                                             .Amount2 = static_cast<int>(priceInLocalCurrency)}));
    _.Hooks->RaiseSuccessfulPurchase(transactionInfo, localCurrency, priceInLocalCurrency, gameCurrency,
                                     amountOfGameCurrencyPurchased, priceInUSD);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnCrash(std::string_view crashInfo)
{
    if (Refused("OnCrash()"))
        return false;
    const std::string info = crashInfo.empty() ? "None" : std::string(crashInfo);
    const DateTime now = _.State->UtcNow();
    const double seconds = _sessionStart.Ticks() == ZeroUtc().Ticks() ? 0 : (now - _sessionStart).TotalSeconds();
    if (const auto facade = _.State->LogServiceFacade()) {
        Adapters::LogCrashBuilder builder;
        _.State->FillBuilder(builder);
        builder.Category = "crash";
        builder.CrashInfo = info;
        builder.SessionDuration = seconds;
        facade->LogCrash(builder);
    } else {
        static_cast<void>(_.State->TrackService->LogCount(
            Track::CountCall{.Counter = "crash",
                             .Value = static_cast<std::int64_t>(seconds),
                             .Taxonomy = {.Kingdom = "error", .Genus = _.State->Settings->AppVersion()},
                             .Attribute = info}));
    }
    RecordPotentialEndOfSession(true);
    if (Started())
        RefreshAppLoadId("OnCrash");
    _.Hooks->RaiseCrash(info);
    if (Started())
        InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnLevelUp(std::string_view level)
{
    if (!ReportAccepted("OnLevelUp()",
                        {Holds(!level.empty(), "OnLevelUp() has been called with an empty or null level.")}))
        return false;
    if (_.Sampler->ShouldTrackLevelUp()) {
        int number = -1;
        const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), number);
        if (error != std::errc() || end != level.data() + level.size())
            number = -1;
        static_cast<void>(_.State->TrackService->LogLevel(Track::LevelCall{.Level = number}));
    }
    _.Hooks->RaiseLevelUp(level);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnFtueCompleted()
{
    if (!ReportAccepted("OnFtueCompleted()", {}))
        return false;
    if (_.Sampler->ShouldTrackFtueCompleted())
        static_cast<void>(_.State->TrackService->LogCount(
            Track::CountCall{.Counter = "game_actions", .Value = 1, .Attribute = "FTUEComplete"}));
    _.Hooks->RaiseFtueCompleted();
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnTutorialCompleted(std::string_view tutorialName)
{
    if (!ReportAccepted("OnTutorialCompleted()", {}))
        return false;
    if (_.Sampler->ShouldTrackTutorialCompleted(tutorialName))
        static_cast<void>(
            _.State->TrackService->LogCount(Track::CountCall{.Counter = "game_actions",
                                                             .Value = 1,
                                                             .Taxonomy = {.Kingdom = std::string(tutorialName)},
                                                             .Attribute = "TutorialComplete"}));
    _.Hooks->RaiseTutorialCompleted(tutorialName);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnUserRegistered(const Core::Snid& snid)
{
    if (!ReportAccepted("OnUserRegistered()", {}))
        return false;
    static_cast<void>(_.State->TrackService->LogCount(Track::CountCall{
        .Counter = "game_actions", .Value = 1, .Taxonomy = {.Kingdom = snid.ToString()}, .Attribute = "Registration"}));
    _.Hooks->RaiseUserRegistered(snid);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::Count(std::string_view counter, std::int32_t value, const Parameters& parameters)
{
    if (!ReportAccepted("Count()", {Holds(!counter.empty(), "Count() has been called with an empty or null counter.")}))
        return false;
    if (_.Sampler->ShouldTrackCount(counter, parameters))
        static_cast<void>(_.State->TrackService->LogCount(Track::CountCall{
            .Counter = std::string(counter),
            .Value = value,
            .Taxonomy = {SafeParameter(parameters, 0), SafeParameter(parameters, 1), SafeParameter(parameters, 2),
                         SafeParameter(parameters, 3), SafeParameter(parameters, 4)},
            .Attribute = _.State->SessionId.value_or("")}));
    _.Hooks->RaiseCountPerformed(counter, value, parameters);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnGameAction(std::string_view gameAction, std::int32_t value, const Parameters& parameters)
{
    if (!ReportAccepted("OnGameAction()", {Holds(!gameAction.empty(),
                                                 "OnGameAction() has been called with an empty or null gameAction.")}))
        return false;
    if (_.Sampler->ShouldTrackGameAction(gameAction, parameters))
        static_cast<void>(_.State->TrackService->LogCount(Track::CountCall{
            .Counter = "game_actions",
            .Value = value,
            .Taxonomy = {std::string(gameAction), SafeParameter(parameters, 0), SafeParameter(parameters, 1),
                         SafeParameter(parameters, 2), SafeParameter(parameters, 3)},
            .Attribute = _.State->SessionId.value_or("")}));
    _.Hooks->RaiseGameAction(gameAction, value, parameters);
    InternalHeartBeat(false);
    return true;
}

namespace {

Track::Taxonomy NotificationTaxonomy(std::string_view templateName, std::string_view notificationId)
{
    return {.Kingdom = "game_client", .Family = Runtime::Format("{0}|{1}", templateName, notificationId)};
}

} // namespace

void AnalyticsService::SendLocalNotification(std::string_view templateName, std::string_view notificationId,
                                             std::string status, std::optional<DateTime> deliveryTime)
{
    if (!_.Sampler->ShouldTrackLocalNotification(templateName))
        return;
    const auto session = _.ServiceClient->Session();
    static_cast<void>(_.State->TrackService->LogMessage(Track::MessageCall{
        .ToVyidList = session ? std::vector<Services::Vyid>{session->Vyid()} : std::vector<Services::Vyid>{},
        .Channel = "local_notif",
        .OverrideFromTime = deliveryTime,
        .OverrideTaxonomy = NotificationTaxonomy(templateName, notificationId),
        .Status = std::move(status)}));
}

bool AnalyticsService::OnLocalNotificationScheduled(std::string_view templateName, std::string_view notificationId,
                                                    DateTime utcDeliveryTime)
{
    if (!ReportAccepted(
            "OnLocalNotificationScheduled()",
            {Holds(!templateName.empty() && !notificationId.empty(),
                   "OnLocalNotificationScheduled() has been called with an empty or null templateName or "
                   "notificationId."),
             Holds(_configured && utcDeliveryTime.Kind() == DateTimeKind::Utc && utcDeliveryTime > _.State->UtcNow(),
                   "OnLocalNotificationScheduled() has been called with a deliveryTime not in the future "
                   "or not UTC.")}))
        return false;
    SendLocalNotification(templateName, notificationId, "c:scheduled", utcDeliveryTime);
    _.Hooks->RaiseLocalNotificationScheduled(templateName, notificationId, utcDeliveryTime);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnLocalNotificationCanceled(std::string_view templateName, std::string_view notificationId)
{
    if (!ReportAccepted(
            "OnLocalNotificationCanceled()",
            {Holds(
                !templateName.empty() && !notificationId.empty(),
                "OnLocalNotificationCanceled() has been called with an empty or null templateName or notificationId.")}))
        return false;
    SendLocalNotification(templateName, notificationId, "d:canceled", std::nullopt);
    _.Hooks->RaiseLocalNotificationCanceled(templateName, notificationId);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnLocalNotificationClicked(std::string_view templateName, std::string_view notificationId)
{
    if (!ReportAccepted(
            "OnLocalNotificationClicked()",
            {Holds(
                !templateName.empty() && !notificationId.empty(),
                "OnLocalNotificationClicked() has been called with an empty or null templateName or notificationId.")}))
        return false;
    if (_.Sampler->ShouldTrackLocalNotification(templateName))
        static_cast<void>(_.State->TrackService->LogMessageClick(
            Track::MessageClickCall{.OverrideChannel = "local_notif",
                                    .ClickType1 = "click",
                                    .OverrideTaxonomy = NotificationTaxonomy(templateName, notificationId)}));
    _.Hooks->RaiseLocalNotificationClicked(templateName, notificationId);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnPushNotificationClicked(std::string_view sendKey)
{
    if (!ReportAccepted(
            "OnPushNotificationClicked()",
            {Holds(!sendKey.empty(), "OnPushNotificationClicked() has been called with an empty or null sendKey.")}))
        return false;
    if (_.Sampler->ShouldTrackPushNotification())
        static_cast<void>(_.State->TrackService->LogMessageClickSendKey(
            Track::MessageClickSendKeyCall{.SendKey = std::string(sendKey), .ClickType1 = "click"}));
    _.Hooks->RaisePushNotificationClicked(sendKey);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnGameEconomyAction(const GameEconomyAction& action)
{
    if (!ReportAccepted("OnGameEconomyAction()", {}))
        return false;
    GameEconomyAction trimmed = action;
    trimmed.CategoryAndFeaturePath = Runtime::Trim(action.CategoryAndFeaturePath);
    if (!ReportGameEconomyAction(*_.State->TrackService, trimmed, [&] {
            return _.Sampler->ShouldTrackGameEconomyAction(trimmed.Currency, trimmed.CategoryAndFeaturePath);
        }))
        return false;
    _.Hooks->RaiseGameEconomyAction(trimmed);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::IsValidLocale(std::optional<std::string_view> locale)
{
    if (!locale)
        return false;
    const std::size_t dash = locale->find('-');
    if (dash == std::string_view::npos)
        return false;
    if ((dash == 2 || dash == 3) && locale->size() == dash + 3)
        return true;
    const std::size_t after = locale->size() - dash - 1;
    return after >= 7 && after <= 12 && (*locale)[dash + 3] == '-';
}

Task<Track::TrackEventResult> AnalyticsService::LogEvent(Track::TrackEventPtr trackEvent)
{
    const std::array checks{Holds(!_disposed, "AnalyticsService was already disposed when calling LogEvent"),
                            Holds(trackEvent != nullptr, "trackEvent"),
                            Holds(trackEvent && trackEvent->IsValid(), "trackEvent.IsValid"),
                            Holds(_configured, "mSharedState.TrackService")};
    if (std::find(checks.begin(), checks.end(), false) != checks.end())
        return Task<Track::TrackEventResult>::FromResult(
            Track::TrackEventResult::Error(Track::TrackEventError{.ErrorCode = 7, .ErrorMsg = "Precondition Failed."},
                                           std::string("Precondition Failed.")));
    return _.State->TrackService->LogEvent(std::move(trackEvent));
}

Task<Track::TrackEventResult> AnalyticsService::LogEvent(const Track::VTrackEvent* trackEvent)
{
    return LogEvent(trackEvent ? Track::TrackEventPtr(trackEvent->ToTrackEvent()) : nullptr);
}

Task<Track::TrackEventResult> AnalyticsService::LogEvent(std::optional<std::string> eventNamespace,
                                                         std::string eventName,
                                                         std::optional<Core::VariantMap> eventData)
{
    const std::array checks{Holds(!_disposed, "AnalyticsService was already disposed when calling LogEvent"),
                            Holds(!eventName.empty(), "eventName"), Holds(eventData.has_value(), "data"),
                            Holds(_configured, "mSharedState.TrackService")};
    if (std::find(checks.begin(), checks.end(), false) != checks.end())
        return Task<Track::TrackEventResult>::FromResult(
            Track::TrackEventResult::Error(Track::TrackEventError{.ErrorCode = 7, .ErrorMsg = "Precondition Failed."},
                                           std::string("Precondition Failed.")));
    return _.State->TrackService->LogEvent(std::move(eventNamespace), std::move(eventName), std::move(eventData));
}

bool AnalyticsService::DoTrackFrameTime(double frameTimeInMs)
{
    if (Refused("DoTrackFrameTime()"))
        return false;
    const std::array checks{
        Holds(Started(), "mSharedState.HasStarted"),
        Holds(_.State->Settings->Frames.MaxFrameTimeStored >= 0, "mSharedState.Settings.MaxFrameTimeStored"),
        Holds(frameTimeInMs >= 0, "Passed frame time is negative.")};
    if (std::find(checks.begin(), checks.end(), false) != checks.end())
        return false;
    if (_.State->Settings->Frames.MaxFrameTimeStored == 0)
        return true;
    const GamePhase phase = _.State->Phase;
    const std::string userData = _.State->UserData;
    if (_.Sampler->ShouldTrackFrameTime(phase, userData))
        _frames.Sample(phase, userData, frameTimeInMs, _.State->UtcNow());
    _.Hooks->RaiseTrackFrameTime(phase, userData, frameTimeInMs);
    InternalHeartBeat(false);
    return true;
}

} // namespace Corvane::Metrics::Analytics
