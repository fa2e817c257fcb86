/*
 * Keeps one tracker in a slot that belongs to the current run and offers static calls that pass
 * through to it. Initialize fills the slot and starts the session, and TearDown disposes the
 * tracker and empties the slot, after which Initialize may be called again. Milestone calls go
 * through one helper that answers false while the slot is empty. A registration method is first
 * turned from text into a known network.
 */
#include "Packages/CorvaneUserAcquisition/Tracker.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

#include <array>

namespace Corvane::Metrics::UserAcquisition {

namespace {

constexpr std::string_view Type = "Corvane.Metrics.UserAcquisition.Tracker";

struct TrackerSlot
{
    // Null means not initialized; the other functions need no separate flag.
    std::shared_ptr<UATracker> Tracker;
};

/// The system's Android id, or nothing where the system has none.
std::optional<std::string> SecureAndroidId()
{
    const auto bridge = Platform::Find<Platform::JavaBridge>();
    // Asking for the class first lets a system without a bridge or without this class give an
    // empty id rather than a failed call.
    if (!bridge || !bridge->HasClass("android.provider.Settings$Secure"))
        return std::nullopt;
    try {
        const auto resolver = bridge->CurrentActivity->Call("getContentResolver");
        return bridge->CallStatic("android.provider.Settings$Secure", "getString", {resolver, "android_id"}).AsString();
    } catch (const Platform::JavaException&) {
        // A Java failure also counts as having no id, so building the options goes on without one.
        return std::nullopt;
    }
}

// Lists the networks that ToSnid can return; a registration method whose number is not here is
// refused. The array size must match the entries, because a spare slot would hold a null pointer
// that ToSnid dereferences.
const std::array<const Core::Snid*, 19>& KnownNetworks()
{
    static const std::array<const Core::Snid*, 19> networks = {
        &Core::Snid::Facebook,        &Core::Snid::Twitter,          &Core::Snid::Corvane,
        &Core::Snid::Email,           &Core::Snid::GooglePlus,       &Core::Snid::GoogleGames,
        &Core::Snid::Anonymous,       &Core::Snid::WindowsPhone,     &Core::Snid::AppleGameCenter,
        &Core::Snid::Steam,           &Core::Snid::AmazonGameCircle, &Core::Snid::EmailLogin,
        &Core::Snid::CorvaneLogin,    &Core::Snid::VyisGameAccount,  &Core::Snid::Pellacor,
        &Core::Snid::VyisUserAccount, &Core::Snid::SignInWithApple,  &Core::Snid::Line,
        &Core::Snid::SignInWithGoogle};
    return networks;
}

// Runs the call at most once and before returning, which is why callers can capture by reference
// and move their arguments. The local shared_ptr keeps the tracker alive even if the call leads to
// TearDown. Without a tracker the result is false.
template <class Call> bool Forward(Call call)
{
    const auto tracker = Tracker::Instance();
    return tracker && call(*tracker);
}

} // namespace

InitializationOptions::InitializationOptions(std::optional<std::string> vyid, std::optional<std::string> gameId,
                                             TrackerEnvironment environment,
                                             std::optional<std::string> gameBundleVersion,
                                             std::shared_ptr<Core::PreferencesBase> preferences,
                                             std::optional<std::string> androidId) :
    Environment(environment), Preferences(std::move(preferences))
{
    // All three required texts are checked before the verdict is read. On failure the ids and the
    // bundle version stay empty, while the environment and preferences are already set.
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(vyid, "vyid");
    checks.NotNullOrEmpty(gameId, "gameId");
    checks.NotNullOrEmpty(gameBundleVersion, "gameBundleVersion");
    IsValid = checks.IsSuccessful();
    if (!IsValid)
        return;
    VYID = std::move(vyid);
    GameID = std::move(gameId);
    GameBundleVersion = std::move(gameBundleVersion);
    // Only presence counts: an id given as an empty text is kept and the system is not asked. A
    // missing Android id does not make the options invalid.
    AndroidID = androidId ? std::move(androidId) : SecureAndroidId();
}

bool Tracker::Initialize(const InitializationOptions& options,
                         std::vector<std::shared_ptr<TrackerStrategyBase>> strategies)
{
    auto& slot = RunScoped<TrackerSlot>();
    // A second call leaves the running tracker and its session untouched, whatever the new options
    // hold.
    if (slot.Tracker) {
        UALogger::Error(Type, "Initialize",
                        "Tracker is already initialized. Please call Tracker.TearDown to initialize it again with new "
                        "initialization parameters.");
        return false;
    }
    // Nothing has been stored yet, so a later call with valid options can still succeed.
    if (!options.IsValid)
        return false;
    slot.Tracker = New<UATracker>(options.Preferences, true, nullptr, nullptr, nullptr, nullptr, std::move(strategies));
    SessionStartSettings::Builder builder(options.VYID, options.GameID, options.Environment, options.GameBundleVersion);
    builder.LogLevel = options.LogLevel;
    // The slot is filled before the session starts, so code that runs during the start already
    // finds the tracker through Instance().
    slot.Tracker->StartTrackingSession(builder.Build());
    UALogger::Info(Type, "Initialize", "Initialization successful.");
    UALogger::Trace(Type, "Initialize", "Finished Initialize.");
    return true;
}

void Tracker::TearDown()
{
    auto& slot = RunScoped<TrackerSlot>();
    if (!slot.Tracker) {
        UALogger::Warn(Type, "TearDown",
                       "Tracker not initialized. Please call Tracker.Initialize method before calling TearDown.");
        return;
    }
    UALogger::Info(Type, "TearDown", "Attempting to tear down trackers.");
    // Disposed explicitly, because a caller may still hold a pointer from Instance() and emptying
    // the slot alone would not end the tracker then.
    slot.Tracker->Dispose();
    slot.Tracker.reset();
}

std::shared_ptr<UATracker> Tracker::Instance()
{
    // Returns a shared copy. One held past TearDown still points to an object, but a disposed one.
    return RunScoped<TrackerSlot>().Tracker;
}

// Resolves the text in two stages, first to a RegistrationMethod and then to the network with the
// same number. Each way to fail logs its own error and gives an empty result.
std::optional<Core::Snid> Tracker::ToSnid(const std::optional<std::string>& registrationMethod)
{
    if (!registrationMethod || registrationMethod->empty()) {
        UALogger::Error(Type, "ToSnid", "Conversion to Snid failed: SnId is null or empty.");
        return std::nullopt;
    }
    // The text is tried as a member name first. If that fails it is read as a number, which counts
    // only when the enum defines it, so an undefined number is refused as an invalid method.
    std::optional<RegistrationMethod> method = ParseEnum<RegistrationMethod>(*registrationMethod, true);
    if (!method)
        if (const auto number = ParseInt32(*registrationMethod);
            number && IsDefined(static_cast<RegistrationMethod>(*number)))
            method = static_cast<RegistrationMethod>(*number);
    if (!method) {
        UALogger::Error(Type, "ToSnid",
                        "Conversion to Snid failed: " + *registrationMethod + " is an invalid registration method.");
        return std::nullopt;
    }
    // The match is by number, so the enum and the network values must keep the same numbering. A
    // method that is defined but has no network in the list falls through to the last error.
    for (const Core::Snid* network : KnownNetworks())
        if (network->Value() == static_cast<int>(*method))
            return *network;
    UALogger::Error(Type, "ToSnid",
                    *registrationMethod + " is not a valid social network ID. Registration will not be tracked.");
    return std::nullopt;
}

void Tracker::Enable()
{
    // Without a tracker the call has no effect and is not remembered: enabling before Initialize
    // does not carry over to the tracker created later.
    if (const auto tracker = Instance())
        tracker->Enable();
}

void Tracker::Disable()
{
    if (const auto tracker = Instance())
        tracker->Disable();
}

bool Tracker::OnFTUECompleted()
{
    return Forward([](UATracker& tracker) { return tracker.OnFTUECompleted(); });
}

bool Tracker::OnRegistration(const std::optional<std::string>& registrationMethod)
{
    // The conversion comes first, so a bad method is logged even when no tracker exists. An empty
    // result stops the && before the lambda dereferences it.
    const auto snid = ToSnid(registrationMethod);
    return snid && Forward([&](UATracker& tracker) { return tracker.OnRegistration(*snid); });
}

bool Tracker::OnLeveledUp(int level)
{
    // The level travels as decimal text: 12 is sent as "12".
    return Forward([level](UATracker& tracker) { return tracker.OnLeveledUp(std::to_string(level)); });
}

bool Tracker::OnGameUpdated()
{
    return Forward([](UATracker& tracker) { return tracker.OnGameUpdated(); });
}

bool Tracker::TrackLogin()
{
    return Forward([](UATracker& tracker) { return tracker.TrackLogin(); });
}

bool Tracker::OnTutorialCompleted(std::string tutorialIdentifier)
{
    return Forward([&](UATracker& tracker) { return tracker.OnTutorialCompleted(std::move(tutorialIdentifier)); });
}

bool Tracker::TrackPurchase(std::optional<std::string> currencyCode, double revenue,
                            std::optional<TransactionInfo> transactionInfo)
{
    return Forward([&](UATracker& tracker) {
        // The moves happen only if a tracker exists, and just once, since Forward does not repeat
        // the call.
        return tracker.TrackPurchase(std::move(currencyCode), revenue, std::move(transactionInfo));
    });
}

bool Tracker::TrackCustomEvent(std::string eventName, EventParameters parameters)
{
    return Forward(
        [&](UATracker& tracker) { return tracker.TrackCustomEvent(std::move(eventName), std::move(parameters)); });
}

bool Tracker::OnApplicationPaused()
{
    // A pause that arrives before Initialize or after TearDown simply gives false.
    return Forward([](UATracker& tracker) { return tracker.OnApplicationPaused(); });
}

bool Tracker::OnApplicationResumed()
{
    return Forward([](UATracker& tracker) { return tracker.OnApplicationResumed(); });
}

} // namespace Corvane::Metrics::UserAcquisition
