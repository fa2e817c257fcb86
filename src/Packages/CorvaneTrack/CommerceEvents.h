/*
 * Turns typed setters for spending, purchases, gifts, friend lists and notifications into writes
 * under generic tracking keys such as "kingdom", "phylum" and "amount1". Each event class hands
 * its name, version and fixed pairs to VTrackNamedEvent in its constructor, and a caller then
 * fills in the rest through the setters. Enum setters pair an enum with a text array by position,
 * so both must keep the same order. A key has no fixed meaning across events: "phylum" is the
 * source type in the economy event, the package price in the purchase and the gift in the gift
 * event.
 */
#pragma once

#include "Packages/CorvaneTrack/AppLoadEvents.h"

// The cross-platform economy, purchase, gift, friend-list and notification events of the catalogue; nothing in
// the program sends them.

namespace Corvane::Services::Track {

// Family, Genus and the two subdivision totals are written by hand because they accept integers
// but send text. The paid balances use the number setter under "amount3" and "amount4", so paid
// and total balances reach the service in different forms.
class VTrackGameEconomyXplay final : public VTrackNamedEvent<VTrackEconomy>
{
public:
    // Each member's number is its index in the map below, so Mixed, 2, goes out as "mixed".
    // Reordering members without the same change to the map would send another member's text.
    enum class ECurrencyFlow { Paid = 0, Free = 1, Mixed = 2 };
    static constexpr std::array<std::string_view, 3> ECurrencyFlowMap = {"paid", "free", "mixed"};
    enum class ESubdivision { Unknown = 0, Nintendo, Mobile, Xbox, Playstation, Steam, WindowsStore };
    // Seven members need seven texts. With the size spelled out, a missing text would still
    // compile and leave an empty view at the end, while a surplus one would not compile. The texts
    // are not simply the member names in lower case: WindowsStore is "windows_store".
    static constexpr std::array<std::string_view, 7> ESubdivisionMap = {
        "unknown", "nintendo", "mobile", "xbox", "playstation", "steam", "windows_store"};

    VTrackGameEconomyXplay() : VTrackNamedEvent("economy.game_economy_xplay", "1.0.0", {}) {}
    QUADREL_TEXT_PROPERTY(Action, "kingdom")
    QUADREL_TEXT_PROPERTY(SourceType, "phylum")
    QUADREL_TEXT_PROPERTY(SourceId, "class")
    void Family(std::optional<std::int64_t> value) { WriteText("family", value); }
    void Genus(std::optional<std::int64_t> value) { WriteText("genus", value); }
    QUADREL_NUMBER_PROPERTY(Amount, "amount1")
    QUADREL_NUMBER_PROPERTY(PaidAmountIfMixedSpend, "amount2")
    QUADREL_NUMBER_PROPERTY(SubdivisionPaidStartingBalance, "amount3")
    QUADREL_NUMBER_PROPERTY(SubdivisionPaidEndingBalance, "amount4")
    QUADREL_TEXT_PROPERTY(Currency, "currency1")
    QUADREL_TEXT_PROPERTY(GameCurrencyCategory, "currency2")
    void SubdivisionTotalStartingBalance(std::optional<std::int64_t> value) { WriteText("currency3", value); }
    void SubdivisionTotalEndingBalance(std::optional<std::int64_t> value) { WriteText("currency4", value); }
    QUADREL_ENUM_PROPERTY(CurrencyFlow, "currencyFlow", ECurrencyFlow, ECurrencyFlowMap)
    QUADREL_ENUM_PROPERTY(Subdivision, "subdivision", ESubdivision, ESubdivisionMap)
    void SetCustomData(std::optional<std::string> eventNamespace, std::optional<Core::VariantMap> eventData)
    {
        Fields().SetCustomData(std::move(eventNamespace), std::move(eventData));
    }

private:
    // Sends an integer as its decimal digits, for keys that hold text: 1500 becomes "1500". An
    // absent value is still passed to Write, as std::nullopt, and is not turned into "0" or an
    // empty text; a real zero gives "0".
    void WriteText(std::string_view key, std::optional<std::int64_t> value)
    {
        Write(key, value ? std::optional<Core::Variant>(std::to_string(*value)) : std::nullopt);
    }
};

// The purchased, US dollar and local amounts use the decimal setter, while the receipt, client and
// player ids and the service time use the number setter. SnId is the exception among the ids: it
// is text, under "overrideSnid".
class VTrackPaymentIap final : public VTrackNamedEvent<VTrackPayment>
{
public:
    /// Chips first, as the default; the others are the currencies and bundles that a purchase may name.
    enum class ECurrencyPurchased {
        Chips = 0,
        Gold,
        Gems,
        Coins,
        Tickets,
        VipPoints,
        Boosters,
        Lives,
        Stars,
        Keys,
        Tokens,
        BundleSmall,
        BundleLarge
    };
    static constexpr std::array<std::string_view, 13> ECurrencyPurchasedMap = {
        "chips", "gold",  "gems", "coins",  "tickets",      "vip_points",  "boosters",
        "lives", "stars", "keys", "tokens", "bundle_small", "bundle_large"};
    // The place of a text is its number for PaymentProvider, and there is no enum for it: 16 is
    // "google_iab", 17 is "GOOGLE_IAB". Spellings that differ only in case are separate entries,
    // and upper case does not always come first, so the index has to be looked up. New texts
    // belong at the end, since an insertion shifts the number of every later one.
    static constexpr std::array<std::string_view, 40> EPaymentProviderMap = {"AMAZON",
                                                                             "amazon",
                                                                             "ANDROID",
                                                                             "android",
                                                                             "APPLE",
                                                                             "APPLE_ITUNES",
                                                                             "apple_itunes",
                                                                             "apple_itunes_sandbox",
                                                                             "APPLE_MAC",
                                                                             "CODASHOP",
                                                                             "DIRECT_PAY",
                                                                             "FACEBOOK",
                                                                             "facebook",
                                                                             "FB_CREDITS",
                                                                             "fb_credits",
                                                                             "GAME_CARD",
                                                                             "google_iab",
                                                                             "GOOGLE_IAB",
                                                                             "GOOGLE_PLAY",
                                                                             "google_play",
                                                                             "ios",
                                                                             "ipad",
                                                                             "iphone",
                                                                             "ITUNES",
                                                                             "itunes",
                                                                             "KINDLE",
                                                                             "kindle",
                                                                             "MICROSOFT",
                                                                             "MICROSOFT_STORE",
                                                                             "NINTENDO",
                                                                             "NINTENDO_ESHOP",
                                                                             "PAYMENTECH",
                                                                             "PAYMENTECH_INTL",
                                                                             "PAYPAL_EXO",
                                                                             "SIMULATOR",
                                                                             "stripe",
                                                                             "STRIPE",
                                                                             "WebGL",
                                                                             "CORVANE_STORE",
                                                                             "APPLE_PAY_STRIPE"};

    VTrackPaymentIap() : VTrackNamedEvent("payment.payment_iap", "1.0.4", {}) {}
    QUADREL_TEXT_PROPERTY(IapName, "kingdom")
    QUADREL_TEXT_PROPERTY(PackagePrice, "phylum")
    QUADREL_DECIMAL_PROPERTY(AmountPurchased, "amount1")
    QUADREL_DECIMAL_PROPERTY(ActualUsdAmount, "amount2")
    QUADREL_ENUM_PROPERTY(CurrencyPurchased, "currency1", ECurrencyPurchased, ECurrencyPurchasedMap)
    /// The provider by its number in `EPaymentProviderMap`.
    void PaymentProvider(int value) { Write("provider", Core::Variant(WireValue(EPaymentProviderMap, value))); }
    QUADREL_NUMBER_PROPERTY(PaymentsReceiptId, "receiptId")
    QUADREL_TEXT_PROPERTY(ProviderTransactionId, "transId")
    QUADREL_NUMBER_PROPERTY(ServiceTs, "service_ts")
    QUADREL_TEXT_PROPERTY(SnId, "overrideSnid")
    QUADREL_TEXT_PROPERTY(Status, "status")
    QUADREL_TEXT_PROPERTY(LocalCurrency, "local_currency_code")
    QUADREL_DECIMAL_PROPERTY(PaymentAmountLocal, "local_amount")
    QUADREL_TEXT_PROPERTY(TransactionType, "transactionType")
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

// Amount is text here, unlike the number and decimal amounts of the economy and purchase events,
// and it uses the plain key "amount".
class VTrackGifts final : public VTrackNamedEvent<VTrackSocial>
{
public:
    // None is 3 and not 0, so a value-initialised relationship reads as Friend. Setting None sends
    // the text "none", which is not the same as sending no relationship.
    enum class ERelationshipType { Friend = 0, Guild = 1, Ally = 2, None = 3 };
    static constexpr std::array<std::string_view, 4> ERelationshipTypeMap = {"friend", "guild", "ally", "none"};

    VTrackGifts() : VTrackNamedEvent("social.gifts", "1.0.1", {{"action", "gift"}}) {}
    QUADREL_TEXT_PROPERTY(Amount, "amount")
    QUADREL_TEXT_PROPERTY(Gift, "phylum")
    QUADREL_ENUM_PROPERTY(RelationshipType, "kingdom", ERelationshipType, ERelationshipTypeMap)
};

class VTrackFriendList final : public VTrackNamedEvent<VTrackMessage>
{
public:
    enum class EChannel { Graph = 0, GameClient = 1, GameBackend = 2 };
    static constexpr std::array<std::string_view, 3> EChannelMap = {"graph", "game_client", "game_backend"};
    enum class EGroup { Invite = 0, Bond = 1 };
    static constexpr std::array<std::string_view, 2> EGroupMap = {"invite", "bond"};
    enum class EAction { Created = 0, Accepted = 1, Viewed = 2, Deleted = 3 };
    static constexpr std::array<std::string_view, 4> EActionMap = {"created", "accepted", "viewed", "deleted"};

    VTrackFriendList() : VTrackNamedEvent("message.friend_list", "1.0.1", {}) {}
    QUADREL_ENUM_PROPERTY(Channel, "channel", EChannel, EChannelMap)
    QUADREL_ENUM_PROPERTY(Group, "overrideKingdom", EGroup, EGroupMap)
    QUADREL_ENUM_PROPERTY(Action, "overrideFamily", EAction, EActionMap)
    QUADREL_NUMBER_PROPERTY(Sender, "fromPlayerId")
    void Recipient(std::optional<std::vector<std::int64_t>> ids) { WriteIds("targetPlayerIds", std::move(ids)); }

private:
    // Sends a list of ids under one key and keeps two cases apart: without a value it writes
    // std::nullopt, while a given but empty list is written as an empty list. Ids 7 and 9 become a
    // list of two variants.
    void WriteIds(std::string_view key, std::optional<std::vector<std::int64_t>> ids)
    {
        // The return matters: the code below dereferences ids, which is undefined for an optional
        // without a value.
        if (!ids) {
            Write(key, std::nullopt);
            return;
        }
        // The range constructor makes a Variant of each id, since Write takes a single Variant and
        // not a vector of integers; the finished list is then moved into that one Variant.
        Core::VariantList list(ids->begin(), ids->end());
        Write(key, Core::Variant(std::move(list)));
    }
};

/// A notification of the given source channel; the two events differ in their actions.
struct NotificationSource
{
    // Both notification events have this struct as a base, so their channel setters can name the
    // enum and map without a qualifier, and a new channel reaches both at once.
    enum class ESourceChannel { Pn = 0, Email, A2u, Sms, Facebook, Twitter, Feed };
    static constexpr std::array<std::string_view, 7> ESourceChannelMap = {"pn",       "email",   "a2u", "sms",
                                                                          "facebook", "twitter", "feed"};
};

class VTrackMessagingNotificationLocal final : public VTrackNamedEvent<VTrackMessage>, public NotificationSource
{
public:
    // Canceled is 5 and Scheduled 6 in this enum. The scheduled event's enum has no Canceled and
    // puts Scheduled at 5, so a number must not be carried from one to the other: 5 means
    // "canceled" here and "scheduled" there.
    enum class EAction { Sent = 0, Failed, Received, Opened, Clicked, Canceled, Scheduled };
    static constexpr std::array<std::string_view, 7> EActionMap = {"sent",    "failed",   "received", "opened",
                                                                   "clicked", "canceled", "scheduled"};

    VTrackMessagingNotificationLocal() : VTrackNamedEvent("message.messaging_notification_local", "1.0.0", {}) {}
    QUADREL_ENUM_PROPERTY(SourceChannel, "channel", ESourceChannel, ESourceChannelMap)
    QUADREL_ENUM_PROPERTY(Action, "status", EAction, EActionMap)
    QUADREL_NUMBER_PROPERTY(FromPlayerId, "fromPlayerId")
};

// Beyond what the local event offers, it names the campaign, template and instance, all as text
// under override keys. Id and name of a campaign or template arrive as one text, not as two
// fields.
class VTrackMessagingNotificationScheduled final : public VTrackNamedEvent<VTrackMessage>, public NotificationSource
{
public:
    enum class EAction { Sent = 0, Failed, Received, Opened, Clicked, Scheduled };
    static constexpr std::array<std::string_view, 6> EActionMap = {"sent",   "failed",  "received",
                                                                   "opened", "clicked", "scheduled"};

    VTrackMessagingNotificationScheduled() : VTrackNamedEvent("message.messaging_notification_scheduled", "1.0.0", {})
    {}
    QUADREL_ENUM_PROPERTY(SourceChannel, "channel", ESourceChannel, ESourceChannelMap)
    QUADREL_ENUM_PROPERTY(Action, "status", EAction, EActionMap)
    QUADREL_NUMBER_PROPERTY(FromPlayerId, "fromPlayerId")
    QUADREL_TEXT_PROPERTY(CampaignIdAndName, "overrideClass")
    QUADREL_TEXT_PROPERTY(TemplateIdAndName, "overrideFamily")
    QUADREL_TEXT_PROPERTY(InstanceId, "overrideGenus")
};

} // namespace Corvane::Services::Track
