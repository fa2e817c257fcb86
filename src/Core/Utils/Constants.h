/*
 * Gathers compile-time constants next to a few functions that read text from the settings at run
 * time. The nested structs are only scopes: neither they nor the outer struct hold instance data,
 * so nothing here has state or needs an object. The constants can be used in constant expressions,
 * while the functions depend on the settings being available and can throw. Texts used as
 * preference keys are part of what is already stored on devices: renaming a constant is harmless,
 * but changing its text makes earlier saved values unreachable. Templates with numbered
 * placeholders must be filled in before use.
 */
#pragma once

#include "Runtime/TimeSpan.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {
// A forward declaration is enough because the header only takes the settings by reference; the
// full type is included where the functions are defined.
class Settings;
}

namespace Quadrel::Core {

/// The game's shared fixed values: preference keys and their per-user templates ("{0}" is the user's id), room and
/// game-type identifiers, error codes of server answers, timings, popup priorities and tile geometry. What differs
/// between deployments (addresses, ids, keys and salts) is read from the packaged settings instead.
struct Constants
{
    static constexpr int LoginTimeoutInterval = 10;
    // Equal in value to GameEndStatus::Success, but that is a scoped enumeration, so comparing the
    // two needs a cast.
    static constexpr int Success = 0;
    // The digit zero as text, so a test for an empty name does not recognise this default.
    static constexpr std::string_view DefaultUserName = "0";
    static constexpr int MinBannedStatusCode = 80;
    static constexpr int RewardedVideoRequestDismissTimeout = 7;
    // The three room ids are 12, 13 and 20. They are not contiguous, so compare with each one
    // instead of testing a range.
    static constexpr int VipRoomId = 12;
    static constexpr int PlusRoomId = 13;
    static constexpr int ContinuousRoomId = 20;
    // Two separate lengths, 8 and 10, not the ends of a range: 9 is neither. Partner repeats both
    // under the same names, so a change has to be made in both places.
    static constexpr int FizzoCodeFirstValidLength = 8;
    static constexpr int FizzoCodeSecondValidLength = 10;
    static constexpr int CurrentTheme = 0;
    static constexpr std::int32_t OneMinInSecond = 60;
    static constexpr std::string_view MiddleLayerName = "MiddleUI";
    static constexpr std::string_view TopLayerName = "TopUI";
    // The bottom layer's name is also the ending of the other two, so layers have to be matched by
    // the whole name and not by a part of it.
    static constexpr std::string_view BottomLayerName = "UI";
    static constexpr std::string_view PrefFileName = "playerData.dot";

    // Deployment settings, read from the packaged settings (by default `Platform::Get<Platform::Settings>()`).
    static std::string DevWebServerBaseUrl();
    // Each environment has its own accessor and none of them looks at which one is active; that
    // choice is the caller's.
    static std::string TestWebServerBaseUrl();
    static std::string ProdWebServerBaseUrl();
    static std::string AndroidStoreUrl();
    static std::string CustomerServiceUrl();
    static std::string KestalTosUrl();
    // Only Dev and Prod have an app id accessor, so code that handles three environments must
    // decide which of the two Test uses.
    static std::string DevCorvaneAppId();
    static std::string ProdCorvaneAppId();
    static std::string GooglePublicKey();
    static std::string CrashReporterApiKey();
    static std::string PushAppId();
    /// The setting of that name; throws `SettingsException` when it is missing.
    static std::string Setting(std::string_view name);
    static std::string Setting(const Platform::Settings& settings, std::string_view name);

    static constexpr std::string_view PrefKeyUserId = "PrefKeyUserId";
    static constexpr std::string_view PrefKeyLastSuccessFbUserId = "PrefKeyLastSuccessFbUserId";
    static constexpr std::string_view PrefKeyFbUserId = "PrefKeyFbUserId";
    static constexpr std::string_view PrefKeyAppleUserId = "PrefKeyAppleUserId";
    static constexpr std::string_view PrefKeyFbHash = "PrefKeyFbHash";
    static constexpr std::string_view PrefKeyDeviceMapping = "PrefKeyDeviceMapping";
    static constexpr std::string_view PrefKeyBlockedUsers = "PrefKeyBlockedUsers";
    static constexpr std::string_view PrefKeyGifts = "PrefKeyGifts";
    static constexpr std::string_view PrefKeyLastLoginType = "PrefKeyLastLoginType";
    static constexpr std::string_view PrefKeyIsFirstInstall = "PrefKeyIsFirstInstall";
    static constexpr std::string_view PrefKeyIsUserRated = "PrefKeyIsUserRated";
    static constexpr std::string_view PrefKeyRateUsLastSeen = "PrefKeyRateUsLastSeen";
    static constexpr std::string_view PrefKeyCachedDeviceId = "PrefKeyCachedDeviceId";
    // The stored text differs from the constant's name, so search for the text when tracing this
    // value in saved preferences.
    static constexpr std::string_view PrefKeyVedozoAnnouncementLastShownTime =
        "PrefKeyVedozoAnnouncementPopupShownToday";
    static constexpr std::string_view PrefKeyNotificationConsent = "PrefKeyNotificationConsent";
    static constexpr std::string_view PrefKeyFPT = "PrefKeyFPT";
    static constexpr std::string_view PrefKeyVyid = "PrefKeyVyid";
    static constexpr std::string_view PrefKeyVToken = "PrefKeyVToken";
    // A per-user template within a group of mostly plain keys: user 42 gets
    // "PrefKeyShouldShowLinkingEmailAgain_42". Used unfilled, it would be one key shared by all
    // users.
    static constexpr std::string_view PrefKeyShouldShowLinkingEmailAgain = "PrefKeyShouldShowLinkingEmailAgain_{0}";
    static constexpr std::string_view PrefKeyNewVersionBuildNumber = "PrefKeyNewVersionBuildNumber";
    // The text of this key and the next lacks the "PrefKey" prefix, so code that selects keys by
    // that prefix would miss both.
    static constexpr std::string_view PrefKeyMellicCollectEmailFlowDisabled = "MellicCollectEmailFlowDisabled";
    static constexpr std::string_view PrefKeyMarketingConsentToggleInitialConfigTogglePreChecked =
        "MarketingConsentToggleInitialConfigTogglePreChecked";
    static constexpr std::string_view PrefKeyLastDateTimeLinkingSeenPopup = "PrefKeyLastDateTimeLinkingSeenPopup";
    static constexpr std::string_view PrefKeyRewardCenterLastWatchedVideoAdTimeKey =
        "PrefKeyRewardCenterLastWatchedVideoAdTimeKey_{0}";

    struct Marketing
    {
        static std::string AppInviteOneLinkID();
    };

    // These keys have no placeholder for a user, so accounts that use the same preferences share
    // one value for each of them.
    struct SettingsPrefs
    {
        static constexpr std::string_view Vibration = "PrefKeyVibration";
        static constexpr std::string_view Chat = "PrefKeyChat";
        static constexpr std::string_view Invitation = "PrefKeyInvitation";
        static constexpr std::string_view FriendRequest = "PrefKeyFriend";
        static constexpr std::string_view Sound = "PrefKeySound";
        static constexpr std::string_view Language = "PrefKeyLanguage";
    };

    // Here the user's id comes first, so user 42 gets "42_UserActiveThemeKey"; the templates in
    // the outer struct put it last. The id must be known before any of these keys is built.
    struct UserSpecificPrefKey
    {
        static constexpr std::string_view PreviousWeekLeaderboardShownKey = "{0}_PreviousWeekLeaderboardShownKey";
        static constexpr std::string_view FortuneWheelFunnelKey = "{0}_FortuneWheelFunnelKey";
        static constexpr std::string_view UserActiveThemeKey = "{0}_UserActiveThemeKey";
        static constexpr std::string_view AnyVedozoGamePlayedBefore = "{0}_AnyVedozoGamePlayedBefore";
        static constexpr std::string_view VedozoAnimatedCurrentStep = "{0}_VedozoAnimatedCurrentStep";
        static constexpr std::string_view VedozoTutorialShowCount = "{0}_VedozoTutorialShowCount";
        // The text names one edition of the policy. A different text would find no earlier record,
        // as if nothing had been stored.
        static constexpr std::string_view KestalPrivacyPolicyShownUnixTime = "{0}_Feb2024PrivacyPolicyShown";
        static constexpr std::string_view PlayedGameCountInTodayKey = "{0}_PlayedGameCountInTodayKey";
        static constexpr std::string_view FirstPlayedGameTimeInTodayKey = "{0}_FirstPlayedGameTimeInTodayKey";
        static constexpr std::string_view LastDailyBonusOfferShownKey = "{0}_LastDailyBonusOfferShownKey";
        static constexpr std::string_view WatchAdPopupDoNotShowForTodaySelectedTimestampKey =
            "{0}_WatchAdPopupDoNotShowForTodaySelectedTimestampKey";
    };

    struct AgeGate
    {
        static constexpr std::string_view AgeGateCooldownPrefsKey = "{0}_AgeGateCooldownPrefsKey";
        static constexpr std::string_view AgeGateSelectedAgePrefsKey = "{0}_AgeGateSelectedAgePrefsKey";
        static constexpr std::string_view AttributesLastCollectedTimestampPrefsKey =
            "{0}_AttributesLastCollectedTimestampPrefsKey";
        // The lower and upper bounds of a birth date are kept as two values, so they should be
        // written and removed together. The texts spell DOB in capitals, unlike the constants'
        // names.
        static constexpr std::string_view AttributesMinDobPrefsKey = "{0}_AttributesMinDOBPrefsKey";
        static constexpr std::string_view AttributesMaxDobPrefsKey = "{0}_AttributesMaxDOBPrefsKey";
        static constexpr std::string_view AgeGateTosPpPrefsKey = "{0}_AgeGateTosPpPrefsKey";
        /// The video-privacy consent's time; spelled so on purpose.
        static constexpr std::string_view VppaAcceptedTimestampPrefsKey = "{0}_VVPA_AcceptedTimestampPrefsKey";
    };

    // The array's size is written out: a third language does not compile until the 2 is raised,
    // and raising it without adding a text leaves an empty entry. Inside Constants, the plain name
    // Settings means this struct, so the platform's class has to be qualified.
    struct Settings
    {
        /// The interface languages, Turkish first.
        static constexpr std::array<std::string_view, 2> Languages = {"tr", "en"};
    };

    // The three size pairs share one aspect ratio, about 0.7403 wide to 1 high. The pool size is
    // the base size times 1.265 (0.5216997 becomes 0.65995) and the stack size is the base times
    // 1.3 (0.67821). Change a width and its height together, or tiles of one kind look stretched
    // beside the others.
    struct Tile
    {
        static constexpr float Width = 0.5216997F;
        static constexpr float Height = 0.7047361F;
        static constexpr float PoolTileWidth = 0.65995014F;
        static constexpr float PoolTileHeight = 0.8914912F;
        static constexpr float StackWidth = 0.6782096F;
        static constexpr float StackHeight = 0.9161569F;
        static constexpr float WidthMultiplier = 0.7353F;
        static constexpr float HeightMultiplier = 0.5443254F;
        static constexpr int ColumnTileCount = 14;
    };

    // The values are distinct, which leaves no ties between popups. FortuneWheel and
    // WelcomeToNovum are adjacent at 20 and 21, so placing something between them means
    // renumbering, while 22 to 29 are free.
    struct AutoViewPriority
    {
        static constexpr int VipLevelUp = 15;
        static constexpr int FortuneWheel = 20;
        static constexpr int WelcomeToNovum = 21;
        static constexpr int VedozoPopup = 30;
        static constexpr int VedozoFinalPrizeAnim = 32;
        static constexpr int EndGame = 100;
    };

    struct Game
    {
        static constexpr float DefaultProfileTimer = 25.0F;
        // Two minutes, held in 64 bits so that adding it to a 64-bit count of seconds needs no
        // conversion.
        static constexpr std::int64_t InGameCampaignDurationInSecond = 120;
        static constexpr int EndGamePopupDuration = 8;
    };

    // Facebook is the zero value, so a type that was only zero-initialised cannot be told from a
    // Facebook friend.
    struct Friend
    {
        static constexpr int AddRequestLimit = 2;
        static constexpr int NotFacebookType = 1;
        static constexpr int FacebookType = 0;
    };

    struct Profile
    {
        static constexpr std::string_view AchievementsInfoTr = "achievements_tr";
        static constexpr std::string_view GiftsInfoTr = "gifts_tr";
        static constexpr std::string_view AchievementAtlasIpad = "Achievements";
        static constexpr std::string_view GiftAtlas = "Gifts_ipad";
        static constexpr float GiftAnimationDuration = 2.0F;
        static constexpr std::string_view GiftKey = "GiftPoolableItem";
        static constexpr int StatisticTab = 0;
        static constexpr int GiftTab = 2;
        // The two sentinels differ: 0 marks an invalid gift, but a permanent gift is invalid at
        // -1. Testing one kind against the other's sentinel lets an invalid value through.
        static constexpr int InvalidPermanentGift = -1;
        static constexpr int InvalidGift = 0;
    };

    struct User
    {
        static constexpr int MaxLevel = 999;
    };

    struct Leaderboard
    {
        static constexpr int CacheExpiryDuration = 20;
        static constexpr int UsersInRoomCount = 50;
    };

    struct TableInvitation
    {
        static constexpr float InvitableUsersInterval = 3.0F;
        // An int, so multiplying it by an int cost stays in 32 bits: 42,949,672 times 50 still
        // fits, one more overflows. Widen the cost first if it can be that large.
        static constexpr int GameCostMultiplier = 50;
        static constexpr int MaxInvitableUsers = 100;
    };

    struct Audio
    {
        static constexpr std::string_view DataKey = "AudioClipsData";
        static constexpr std::string_view SfxGroup = "Sfx";
    };

    // Starting at 2.0 and multiplying by 1.2 gives 2.4, then 2.88; the eleventh step reaches about
    // 14.86 and the twelfth, about 17.83, is beyond the 15.0 limit.
    struct BillingService
    {
        static constexpr double RetryInitialDelay = 2.0;
        static constexpr double MaxRetryDelay = 15.0;
        static constexpr double RetryIntervalMultiplier = 1.2;
        static constexpr float FacebookVerificationDelay = 3.0F;
    };

    struct Vured
    {
        static constexpr std::string_view TimerKey = "VuredTimerKey";
        static constexpr std::string_view CommissionKey = "VuredComissionKey";
        static constexpr std::string_view TutorialShownKey = "VuredTutorialShownKey";
        static constexpr int CommissionDefault = 10;
        static constexpr int MaxInfoRules = 9;
        // Game types are told apart by one-letter texts, R, A, T, C and W in this and the next
        // four structs. A new type needs an unused letter, and the letter need not be the initial
        // of the struct's name.
        static constexpr std::string_view GameType = "R";
    };

    struct Arena
    {
        static constexpr std::string_view GameType = "A";
    };

    struct Vedozo
    {
        static constexpr std::string_view GameType = "T";
    };

    struct Continuous
    {
        static constexpr std::string_view GameType = "C";
    };

    struct WatchPlay
    {
        static constexpr std::string_view GameType = "W";
    };

    // Three outcomes, so the value cannot be read as a boolean: a tie is 2 and would count as
    // true, like a win.
    struct VedozoGameResult
    {
        static constexpr int Won = 1;
        static constexpr int Lost = 0;
        static constexpr int Tie = 2;
    };

    struct Ticket
    {
        static constexpr int TicketCount = 10;
        // The 64-bit type keeps products with a ticket count in 64 bits. In 32 bits, 21,475
        // tickets at 100,000 chips would already overflow.
        static constexpr std::int64_t ChipValue = 100000;
    };

    struct Tester
    {
        static constexpr std::string_view LastEnvironmentKey = "LastEnvironmentKey";
    };

    /// Game-server frames end in one zero byte.
    struct Parser
    {
        // Append this as a character: a zero byte passed as a C string reads as empty text and
        // adds nothing.
        static constexpr char EncoderDelimiter = '\0';
        static constexpr std::uint8_t DecoderDelimiter = 0;
        static constexpr int BufferSizeMultiplier = 2;
    };

    struct Background
    {
        static constexpr float TimeoutInSeconds = 150.0F;
    };

    struct StartGamePopUp
    {
        static constexpr float CountdownDuration = 5.0F;
        static constexpr std::string_view WaitingForTimer = "autostart";
        static constexpr std::string_view YouCanStart = "owner_start_game";
        // Easily confused with the next text: "waiting" goes with waiting for the owner,
        // "owner_waiting" with waiting for the others.
        static constexpr std::string_view WaitingForOwner = "waiting";
        static constexpr std::string_view WaitingForOthers = "owner_waiting";
        static constexpr std::string_view AboutToStart = "game_about_to_start";
        static constexpr std::string_view Preparing = "game_start_new_game_preparing";
    };

    /// Rich-text templates of amounts: {0} is the amount text, {1} the gap after the icon.
    struct IndexedSpriteStrings
    {
        // Arguments are matched by number, not by place: the amount is passed first although the
        // gap stands earlier in the text. The index selects a sprite in the "icons" set, so
        // reordering that set changes the icons shown.
        static constexpr std::string_view ChipFormat = R"(<sprite="icons" index=1><space={1}>{0})";
        static constexpr std::string_view LevelFormat = R"(<sprite="icons" index=2><space={1}>{0})";
        static constexpr std::string_view TicketFormat = R"(<sprite="icons" index=3><space={1}>{0})";
        // The size tag closes right after the icon, so the gap and the amount keep the size of the
        // surrounding text.
        static constexpr std::string_view VuredRuleFormat = R"(<size=20><sprite="icons" index=4></size><space={1}>{0})";
        static constexpr std::string_view LightChipFormat = R"(<sprite="icons" index=10><space={1}>{0})";
    };

    struct Partner
    {
        static constexpr int FizzoCodeFirstValidLength = 8;
        static constexpr int FizzoCodeSecondValidLength = 10;
        static constexpr int VelmoraMaxValidLength = 10;
        /// The salt of partner-ticket signatures, shared with the game's server.
        static std::string FizzoHash();
    };

    // The values have gaps (3 is followed by 41, 42 and 98) and start at -1, so they cannot index
    // an array. With its fixed underlying type the enumeration can also hold unlisted numbers, so
    // a switch over a converted value needs a default case.
    enum class GameEndStatus : std::int32_t {
        None = -1,
        Success = 0,
        NotYourTurn = 1,
        HandIsNotValid = 2,
        GameNull = 3,
        NoDoublePairInHand = 41,
        NoRunPairInHand = 42,
        WrongTile = 98,
    };

    struct Announcement
    {
        static constexpr std::string_view WelcomeToNovum = "WELCOME_TO_NOVUM";
        static constexpr std::string_view UpdateAvailable = "UPDATE_AVAILABLE";
        static constexpr std::string_view RepublicDay = "OCTOBER_29";
    };

    struct TablePlayer
    {
        // Check for this before using a position as an index: converted to an unsigned type, -1
        // becomes a huge number.
        static constexpr int SpectatorPosition = -1;
    };
};

} // namespace Quadrel::Core
