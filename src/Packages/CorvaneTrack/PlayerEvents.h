/*
 * Defines typed wrappers over the generic visit, install, count, economy and associate events. A
 * constructor sets the event name, the schema version and any fixed fields; the caller then fills
 * in the rest through setters, each of which maps a named property to a generic key. The same key
 * means different things in different events: "kingdom" is a locale in one, a frame-rate category
 * in another and an action in a third. Enumerations go out as words from the map declared next to
 * them, so the two must keep the same order.
 */
#pragma once

#include "Packages/CorvaneTrack/AppLoadEvents.h"

// The named events of the player, the game's performance, the packages, the economy, the legal screen and the
// attribution SDK that the program sends.

namespace Corvane::Services::Track {

// Passes an empty list of fixed fields, so all three of its own properties are left to the caller.
class VTrackPlayerActive final : public VTrackNamedEvent<VTrackVisit>
{
public:
    VTrackPlayerActive() : VTrackNamedEvent("visit.player_active", "1.0.0", {}) {}
    // The optional keeps three cases apart: true, false and not given.
    void IsActive(std::optional<bool> value) { Write("isActive", value); }
    void SNUid(std::string value) { Write("SNUid", Core::Variant(std::move(value))); }
    void ClientDeviceTs(std::optional<std::int64_t> value) { Write("clientDeviceTs", value); }
};

class VTrackPlayerAuth final : public VTrackNamedEvent<VTrackInstall>
{
public:
    VTrackPlayerAuth() : VTrackNamedEvent("install.player_auth", "1.0.0", {}) {}
    void Channel(std::string value) { Write("channel", Core::Variant(std::move(value))); }
    void ClientDeviceTs(std::optional<std::int64_t> value) { Write("clientDeviceTs", value); }
    // The client and player ids have separate keys, and neither setter fills in the other.
    void ClientId(std::optional<std::int64_t> value) { Write("clientId", value); }
    void PlayerId(std::optional<std::int64_t> value) { Write("playerId", value); }
};

class VTrackGameLocale final : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class EPhylum { GameUiLang = 0, GameboardLang = 1 };
    static constexpr std::array<std::string_view, 2> EPhylumMap = {"game_ui_lang", "gameboard_lang"};

    // The counter is the word "locale" and not the event's own "game_locale".
    VTrackGameLocale() : VTrackNamedEvent("count.game_locale", "1.0.0", {{"counter", "locale"}}) {}
    void Kingdom(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    // Qualifies the text given to Kingdom: the interface language or the gameboard language.
    void Phylum(EPhylum value) { Write("phylum", Core::Variant(WireValue(EPhylumMap, value))); }
};

class VTrackGamePerformance final : public VTrackNamedEvent<VTrackCount>
{
public:
    // The category and its value have one field each, so reporting both an average and a p95 takes
    // two events.
    enum class EFpsCategory { Average = 0, P50 = 1, P90 = 2, P95 = 3, P99 = 4, P100 = 5 };
    static constexpr std::array<std::string_view, 6> EFpsCategoryMap = {"average", "p50", "p90", "p95", "p99", "p100"};
    // Has no enumeration beside it, so the position is the only link between a phase number and
    // its word: 0 is "InGame", 5 is "InCoreLoop" and 15 is "InPvPLoop". Inserting a word in the
    // middle would shift the meaning of every later number.
    static constexpr std::array<std::string_view, 16> EGamePhaseMap = {
        "InGame",        "InMainMenu",        "InLevelSelection",    "InLoading",           "InDialog",
        "InCoreLoop",    "InAppStartLoading", "InAppResumeLoading",  "InStoreDialog",       "InChatDialog",
        "InTradeDialog", "InLeagueDialog",    "InLeaderboardDialog", "InMatchmakingDialog", "InEndOfGameDialog",
        "InPvPLoop"};

    // The counter repeats the full event name with its "count." prefix, whereas the release event
    // below leaves the prefix out.
    VTrackGamePerformance() :
        VTrackNamedEvent("count.game_performance", "1.0.0", {{"counter", "count.game_performance"}})
    {}
    void FpsCategory(EFpsCategory value) { Write("kingdom", Core::Variant(WireValue(EFpsCategoryMap, value))); }
    // Takes finished text, so rounding and number format are the caller's choice.
    void FpsValue(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    /// The phase by its number in `EGamePhaseMap`.
    void GamePhase(int value) { Write("class", Core::Variant(WireValue(EGamePhaseMap, value))); }
    void UserData(std::string value) { Write("family", Core::Variant(std::move(value))); }
};

class VTrackVskRelease final : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class EPackageLanguage { CSharp = 0, CPlusPlus = 1 };
    // The position selects the word: CPlusPlus is 1 and gives "c_plus_plus".
    static constexpr std::array<std::string_view, 2> EPackageLanguageMap = {"c_sharp", "c_plus_plus"};

    VTrackVskRelease() : VTrackNamedEvent("count.vsk_release", "1.0.0", {{"counter", "vsk_release"}}) {}
    void PackageLanguage(EPackageLanguage value)
    {
        Write("kingdom", Core::Variant(WireValue(EPackageLanguageMap, value)));
    }
    void PackageVersion(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void IndividualPackageDetails(std::string value) { Write("genus", Core::Variant(std::move(value))); }
};

/// One change of a game currency: what changed it, the amounts and the balances before and after.
class VTrackGameEconomy final : public VTrackNamedEvent<VTrackEconomy>
{
public:
    enum class ECurrencyFlow { Paid = 0, Free = 1, Mixed = 2 };
    static constexpr std::array<std::string_view, 3> ECurrencyFlowMap = {"paid", "free", "mixed"};

    // Has no fixed fields; Action, SourceType and SourceId say what caused the change, under
    // "kingdom", "phylum" and "class".
    VTrackGameEconomy() : VTrackNamedEvent("economy.game_economy", "1.0.2", {}) {}
    void Action(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void SourceType(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void SourceId(std::string value) { Write("class", Core::Variant(std::move(value))); }
    /// Numbers written as their decimal text.
    void Family(std::optional<std::int64_t> value) { WriteText("family", value); }
    void Genus(std::optional<std::int64_t> value) { WriteText("genus", value); }
    void Amount(std::optional<std::int64_t> value) { Write("amount1", value); }
    // A separate amount beside "amount1", which Amount writes; nothing here checks it against the
    // flow or the full amount.
    void PaidAmountIfMixedSpend(std::optional<std::int64_t> value) { Write("amount2", value); }
    // Paid balances go out as numbers under "amount3" and "amount4", while the total balances go
    // out as text under "currency3" and "currency4": a total of 1500 becomes "1500".
    void AggregatePaidStartingBalance(std::optional<std::int64_t> value) { Write("amount3", value); }
    void AggregatePaidEndingBalance(std::optional<std::int64_t> value) { Write("amount4", value); }
    // Despite the numbered series, "currency1" and "currency2" hold names, and the next two hold
    // balances.
    void Currency(std::string value) { Write("currency1", Core::Variant(std::move(value))); }
    void GameCurrencyCategory(std::string value) { Write("currency2", Core::Variant(std::move(value))); }
    void AggregateTotalStartingBalance(std::optional<std::int64_t> value) { WriteText("currency3", value); }
    void AggregateTotalEndingBalance(std::optional<std::int64_t> value) { WriteText("currency4", value); }
    void CurrencyFlow(ECurrencyFlow value) { Write("currencyFlow", Core::Variant(WireValue(ECurrencyFlowMap, value))); }
    void Subdivision(std::string value) { Write("subdivision", Core::Variant(std::move(value))); }
    // Goes to the event's field object and not through Write, because the namespace and the data
    // are handed over together instead of as one keyed value.
    void SetCustomData(std::optional<std::string> eventNamespace, std::optional<Core::VariantMap> eventData)
    {
        Fields().SetCustomData(std::move(eventNamespace), std::move(eventData));
    }

private:
    // A missing balance stays missing and is not reported as "0", which would read as an empty
    // purse.
    void WriteText(std::string_view key, std::optional<std::int64_t> value)
    {
        // The optional is spelled out so that both arms of the conditional have a common type; a
        // bare Variant and nullopt have none.
        Write(key, value ? std::optional<Core::Variant>(std::to_string(*value)) : std::nullopt);
    }
};

/// The legal screen's view and acceptance of the terms.
class VTrackTermsOfService final : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class EAction { View = 0, Accept = 1 };
    static constexpr std::array<std::string_view, 2> EActionMap = {"view", "accept"};

    // Viewing and accepting are two events of this one type, told apart by the word under
    // "kingdom".
    VTrackTermsOfService() : VTrackNamedEvent("count.terms_of_service", "1.0.0", {{"counter", "TOS"}}) {}
    void Action(EAction value) { Write("kingdom", Core::Variant(WireValue(EActionMap, value))); }
    void PlayerId(std::optional<std::int64_t> value) { Write("playerId", value); }
};

/// The attribution SDK's id of this device, associated with the player.
class VTrackAppsflyerDeviceTracking final : public VTrackNamedEvent<VTrackAssociate>
{
public:
    // Names the kind of identifier that DeviceId holds, so the two belong together in one event.
    enum class EDeviceIdType { Idfv = 0, Idfa = 1, Gpsadid = 2, Aid = 3, Duid = 4 };
    static constexpr std::array<std::string_view, 5> EDeviceIdTypeMap = {"idfv", "idfa", "gpsadid", "aid", "duid"};

    // The fixed word sits under "attribute" here, where the count events in this header use
    // "counter".
    VTrackAppsflyerDeviceTracking() :
        VTrackNamedEvent("associate.appsflyer_device_tracking", "1.0.2", {{"attribute", "appsflyer_device_tracking"}})
    {}
    void DeviceId(std::string value) { Write("value1", Core::Variant(std::move(value))); }
    // Kept apart from the device id: this one is under "value4" and the device id under "value1".
    void Afid(std::string value) { Write("value4", Core::Variant(std::move(value))); }
    void DeviceIdType(EDeviceIdType value) { Write("family", Core::Variant(WireValue(EDeviceIdTypeMap, value))); }
    void OsVersion(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void Platform(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void AppVersion(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void DeviceModel(std::string value) { Write("class", Core::Variant(std::move(value))); }
    // Written under "overrideSnid", not under the "SNUid" key of the player-active event.
    void SnId(std::string value) { Write("overrideSnid", Core::Variant(std::move(value))); }
    void ClientDeviceTs(std::optional<std::int64_t> value) { Write("clientDeviceTs", value); }
    void ClientId(std::optional<std::int64_t> value) { Write("clientId", value); }
};

} // namespace Corvane::Services::Track
