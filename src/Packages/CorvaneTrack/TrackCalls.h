/*
 * Declares plain argument records that a caller fills in and passes to
 * TrackCallFactoryBase::Create. Create runs the record's Write against a CallWriter and, when that
 * returns true, stores the members under Kind.TrackType; so a type works there as soon as it has a
 * static Kind and a matching Write, with no common base class. The records hold no shared state
 * and do not check themselves when filled: conditions such as required texts or list lengths are
 * tested only in Write.
 */
#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneTrack/TrackTypes.h"
#include "Runtime/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The arguments of every kind of tracking call, one record each, in place of the long argument lists and their
// shorter forms: a member left at its default is a value not given. A text that is "always" written is optional,
// so that absent (written as null) and empty stay apart. Each record names its track type and the endpoint of its
// direct single call, and writes its members in the order that the tracking service expects.

namespace Corvane::Services::Track {

// A forward declaration is enough, as the records take the writer by reference; code that calls
// into it needs CallWriter.h.
class CallWriter;

using OptText = std::optional<std::string>;
using VyidList = std::optional<std::vector<Vyid>>;
using PidList = std::optional<std::vector<Pid>>;

/// How a direct request names its sender: the standard properties, or members of its own.
enum class CallIdentity { Standard, Message, MessageClick, MessageSendKey, MessageClickSendKey };

// Describes a kind at compile time. The views do not own their text, so they must refer to
// literals, as the ones below do.
struct CallKind
{
    // TrackCallPriorityResolver compares this text letter by letter, so changing its spelling can
    // also change the priority of the call.
    std::string_view TrackType;
    std::string_view Endpoint;
    // Kinds that leave this out get Standard; the message kinds name their own.
    CallIdentity Identity = CallIdentity::Standard;
};

struct CountCall
{
    static constexpr CallKind Kind{"count", "track/logCount"};
    // Required: an absent counter makes Write return false.
    OptText Counter;
    std::optional<std::int64_t> Value;
    // The type has to be qualified because the member takes the same name; records that call the
    // member OverrideTaxonomy can do without.
    Track::Taxonomy Taxonomy;
    std::string Attribute;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    // Written as the call's ClientDeviceTs, in place of a member of that name.
    std::optional<DateTime> OverrideFromTime;
    std::string OverrideAppId;
    // Not a JSON member: Write leaves it out and Create does not read it, so it reaches a call
    // only if the code that makes the call passes it on.
    bool IsAutoCollected = false;
    bool Write(CallWriter& out) const;
};

struct CountDetailCall
{
    static constexpr CallKind Kind{"countDetail", "track/logCountDetail"};
    // Limits each list separately, so one record can carry up to 8 strings and 8 numbers.
    static constexpr std::size_t MaxValues = 8;
    std::optional<std::vector<std::string>> StringValues;
    // The position in the list decides the key: the third number goes out as number3.
    std::optional<std::vector<int>> NumberValues;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct PerfCall
{
    static constexpr CallKind Kind{"perf", "track/logPerf"};
    // Not optional, so a record in which nobody chose a metric reports Api.
    PerfMetric Metric = PerfMetric::Api;
    std::optional<int> Value;
    Track::Taxonomy Taxonomy;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct LanguageCall
{
    static constexpr CallKind Kind{"language", "track/logLanguage"};
    // Required by Write, although the type allows it to be absent; the optional exists so that a
    // missing text can be recognised.
    OptText Language;
    std::optional<int> Value1;
    std::optional<int> Value2;
    Track::Taxonomy Taxonomy;
    std::optional<bool> IsChanged;
    std::optional<DateTime> ClientDeviceTs;
    bool IsAutoCollected = false;
    bool Write(CallWriter& out) const;
};

struct NumFriendsCall
{
    static constexpr CallKind Kind{"numFriends", "track/logNumFriends"};
    // As with PerfCall, the default is a real metric and is sent when none is chosen.
    NumFriendsMetric Metric = NumFriendsMetric::NumNeighbor;
    int NumFriends = 0;
    std::string ExperimentName;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct AppFriendCall
{
    static constexpr CallKind Kind{"appFriend", "track/logAppFriend"};
    AppFriendAction Action = AppFriendAction::Add;
    Track::Taxonomy Taxonomy;
    // May be absent if FriendPlayerIds is given. When both are, they need the same length, so code
    // that adds to one has to add to the other.
    VyidList FriendVyidList;
    std::optional<int> FriendGameId;
    std::optional<DateTime> ClientDeviceTs;
    PidList FriendPlayerIds;
    bool Write(CallWriter& out) const;
};

struct DemographicCall
{
    static constexpr CallKind Kind{"demographic", "track/logDemographic"};
    // In bytes of the string, and inclusive: a text of exactly 45 is accepted.
    static constexpr std::size_t MaxEducationLength = 45;
    // Sent as 0 when not set, as a plain int has no state for "unknown".
    int Age = 0;
    OptText FirstName;
    OptText LastName;
    OptText UserName;
    Track::Gender Gender = Track::Gender::Unknown;
    OptText Email;
    OptText Locale;
    OptText Timezone;
    std::optional<int> AgeMax;
    std::optional<int> AgeMin;
    // Only the day is sent; the time of day is cut off by the format in Write.
    std::optional<DateTime> Birthdate;
    // Plain strings, in which absent and empty cannot be told apart, unlike the optional texts
    // above that are handed over as null.
    std::string City, State, Country, Zip, Ip, IpCountry, Phone, PictureUrl;
    std::optional<bool> EmailStatus;
    OptText Education;
    std::optional<DateTime> ClientDeviceTs;
    bool IsAutoCollected = false;
    bool Write(CallWriter& out) const;
};

struct AuthCall
{
    static constexpr CallKind Kind{"auth", "track/logAuth"};
    std::string AuthFlow;
    std::optional<DateTime> AuthTime;
    std::string Ip;
    std::optional<bool> SsoStatus;
    // Two layers can be empty: the optional, and the value inside the identifier. Write needs both
    // to be present before it sends anything.
    std::optional<Snuid> ConnectedSnUid;
    std::optional<Core::Snid> ConnectedSnid;
    std::optional<Vyid> ConnectedVyid;
    std::string SessionId;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct VisitCall
{
    static constexpr CallKind Kind{"visit", "track/logVisit"};
    std::optional<bool> IsActive;
    Track::Taxonomy Taxonomy;
    std::string Channel;
    // The user, network, time and player members that begin with From are independent of each
    // other; Write does not demand that they come together.
    std::optional<Vyid> FromVyid;
    std::optional<Core::Snid> FromSnid;
    std::optional<DateTime> FromTs;
    std::optional<int> ExternalSendId;
    std::optional<DateTime> ClientDeviceTs;
    std::optional<Pid> FromPlayerId;
    bool IsAutoCollected = false;
    bool Write(CallWriter& out) const;
};

struct VisitSendKeyCall
{
    static constexpr CallKind Kind{"visitSendKey", "track/logVisitSendKey"};
    // Not enforced: Write accepts the record without it.
    std::string SendKey;
    std::optional<bool> IsActive;
    std::string OverrideAppId;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct SessionCall
{
    static constexpr CallKind Kind{"session", "track/logSession"};
    // StartTs and EndTs are not optional and so have to be set by the caller; Write hands over a
    // default DateTime just like a real one.
    DateTime StartTs;
    DateTime EndTs;
    // Despite its meaning beside start and end, it is an optional time of its own and is not
    // computed from them.
    std::optional<DateTime> ActiveTime;
    Track::Taxonomy Taxonomy;
    std::string Attribute1;
    std::optional<DateTime> ClientDeviceTs;
    bool IsAutoCollected = false;
    bool Write(CallWriter& out) const;
};

struct InstallCall
{
    static constexpr CallKind Kind{"install", "track/logInstall"};
    OptText Channel;
    std::string SendKey;
    Track::Taxonomy Taxonomy;
    std::optional<int> ExternalSendId;
    // Plays the part that ClientDeviceTs has in the send key records below.
    std::optional<DateTime> OverrideFromTime;
    std::optional<Pid> FromPlayerId;
    bool IsAutoCollected = false;
    bool Write(CallWriter& out) const;
};

/// The members of the two install records that name the message an install came from.
struct SendKeyInstallCall
{
    // Must be neither forgotten nor left to the default; without it Write refuses the install.
    OptText SendKey;
    std::optional<int> ExternalSendId;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

// Adds nothing but the Kind that Create needs, which the base lacks. As the fields sit in a base
// class, designated initialisers cannot name them; set them after construction or through a nested
// brace.
struct InstallSendKeyCall : SendKeyInstallCall
{
    static constexpr CallKind Kind{"installSendKey", "track/logInstallSendKey"};
};

// The preinstall kinds are separate track types and are not in the list of
// TrackCallPriorityResolver, in contrast to install and installSendKey.
struct PreInstallCall
{
    static constexpr CallKind Kind{"preInstall", "track/logPreInstall"};
    Track::Taxonomy Taxonomy;
    std::optional<DateTime> ClientDeviceTs;
    std::optional<Pid> FromPlayerId;
    bool Write(CallWriter& out) const;
};

struct PreinstallSendkeyCall : SendKeyInstallCall
{
    // The spelling has a lower-case k in Sendkey, unlike installSendKey. Both the type and the
    // endpoint keep it, so code that compares types must use it too.
    static constexpr CallKind Kind{"preinstallSendkey", "track/logPreinstallSendkey"};
};

struct UninstallCall
{
    static constexpr CallKind Kind{"uninstall", "track/logUninstall"};
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct AssociateCall
{
    static constexpr CallKind Kind{"associate", "track/logAssociate"};
    // The only required member; Value1 may be absent and is then still handed over.
    OptText Attribute;
    OptText Value1;
    Track::Taxonomy Taxonomy;
    std::optional<std::int64_t> Value2;
    std::optional<std::int64_t> Value3;
    std::string Value4;
    std::optional<DateTime> ClientDeviceTs;
    std::optional<Core::Snid> OverrideSnid;
    // Qualified for the same reason as Taxonomy: the member carries the name of its type.
    std::optional<Services::Vyid> Vyid;
    bool IsAutoCollected = false;
    bool Write(CallWriter& out) const;
};

struct EncryptAssociateCall
{
    static constexpr CallKind Kind{"encryptAssociate", "track/logEncryptAssociate"};
    // Names of members, not their values. It must hold at least one entry, and each must be one of
    // the six names that Write allows, in the same letter case.
    std::optional<std::vector<std::string>> EncryptFields;
    OptText Key;
    OptText Value;
    Track::Taxonomy Taxonomy;
    std::optional<std::int64_t> Value3;
    std::string Value4;
    std::optional<DateTime> ClientDeviceTs;
    std::optional<Core::Snid> OverrideSnid;
    std::optional<Services::Vyid> Vyid;
    bool Write(CallWriter& out) const;
};

struct SocialNetworkTransitionCall
{
    static constexpr CallKind Kind{"socialNetworkTransition", "track/logSocialNetworkTransition"};
    // Sent as a number under value2, with PriorVyid as text under value3. Both have defaults, so a
    // record left untouched describes a change from the anonymous network.
    Core::Snid PriorSnid = Core::Snid::Anonymous;
    Vyid PriorVyid;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct MilestoneCall
{
    static constexpr CallKind Kind{"milestone", "track/logMilestone"};
    OptText Milestone;
    // May be absent without making the call fail, in contrast to the milestone itself.
    OptText Value;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct LevelCall
{
    static constexpr CallKind Kind{"level", "track/logLevel"};
    // There is no lower or upper bound in Write; the number is sent as it stands.
    int Level = 0;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct SocialCall
{
    static constexpr CallKind Kind{"social", "track/logSocial"};
    OptText Action;
    // Needs TargetPlayerIds beside it or in its place: Write refuses a record with neither, and
    // one in which the two lengths differ.
    VyidList TargetVyidList;
    Track::Taxonomy Taxonomy;
    std::string ActionObject;
    std::optional<int> Amount;
    std::string Attribute1;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    std::optional<Core::ClientId> TargetClientId;
    std::optional<int> TargetGameId;
    std::optional<Core::Snid> TargetSnid;
    std::optional<DateTime> ClientDeviceTs;
    PidList TargetPlayerIds;
    bool Write(CallWriter& out) const;
};

/// The members that a goods purchase and a goods use share.
struct GoodsCall
{
    // Required for purchase and use alike, since both go through WriteShared.
    OptText GoodsName;
    // The initialiser is qualified too, because inside the struct the plain name already means the
    // member. GoodsSubtype follows the same pattern.
    Track::GoodsType GoodsType = Track::GoodsType::Consumable;
    Track::GoodsSubtype GoodsSubtype = Track::GoodsSubtype::Perpetual;
    Track::Taxonomy Taxonomy;
    std::optional<double> Amount1, TotalAmount;
    std::string Currency1, Currency2, Currency3, Currency4, CurrencyFlow;
    // Optional, so a balance of 0 can be reported as distinct from a balance that is not known.
    std::optional<double> Value1, Value2, Value3, Value4, PaidAmount, PaidBalance, FreeAmount, FreeBalance;
    std::optional<double> SampleRate;
    std::optional<DateTime> ClientDeviceTs;
    // Not a complete Write: this struct has no Kind, and the derived records add their own members
    // after calling it.
    bool WriteShared(CallWriter& out) const;
};

struct GoodsPurchaseCall : GoodsCall
{
    static constexpr CallKind Kind{"goodsPurchase", "track/logGoodsPurchase"};
    std::string ItemCode;
    // Goes out under the key image_url.
    std::string ImageUrl;
    bool Write(CallWriter& out) const;
};

struct GoodsUseCall : GoodsCall
{
    static constexpr CallKind Kind{"goodsUse", "track/logGoodsUse"};
    // The only member that a use has beyond the shared ones.
    std::string UseType;
    bool Write(CallWriter& out) const;
};

/// Amounts are doubles on the wire; whole amounts convert without loss.
struct EconomyCall
{
    static constexpr CallKind Kind{"economy", "track/logEconomy"};
    double Amount1 = 0;
    // Must be present and not empty, whereas the other currencies are plain texts that may stay
    // empty.
    OptText Currency1;
    Track::Taxonomy Taxonomy;
    std::string Currency2, Currency3, Currency4, CurrencyFlow;
    std::optional<double> Amount2, Amount3, Amount4;
    std::optional<double> TotalAmount;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct PaymentCall
{
    static constexpr CallKind Kind{"payment", "track/logPayment"};
    // A whole number, so an amount with a fraction has to be brought to whole units before it is
    // stored here.
    int Amount1 = 0;
    OptText Currency1;
    // Payments name Android unless the caller sets another provider.
    Track::Provider Provider = Track::Provider::Android;
    std::string TransId, Status, Kingdom, Phylum;
    std::optional<int> Amount2;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct UserAgentCall
{
    static constexpr CallKind Kind{"userAgent", "track/logUserAgent"};
    // Required; the parts of it in the next line are optional and are not derived from it.
    OptText UserAgent;
    std::string Browser, Version, Os, Locale;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct MessageCall
{
    // Names its own identity kind, as the four message records do; the other records keep
    // Standard.
    static constexpr CallKind Kind{"message", "track/logMessage", CallIdentity::Message};
    VyidList ToVyidList;
    OptText Channel;
    std::string SendKey;
    // Sent as a numbered group by position, so a new key needs a place in the list in Write as
    // well as a field here.
    std::string OverrideKey1, OverrideKey2, OverrideKey3, OverrideKey4, OverrideKey5;
    std::optional<DateTime> OverrideFromTime;
    std::optional<int> OverrideExternalSendId;
    Taxonomy OverrideTaxonomy;
    std::optional<Core::ClientId> OverrideToClientId;
    std::optional<int> OverrideToGameId;
    std::optional<Core::Snid> OverrideToSnid;
    std::string Status;
    std::optional<Pid> FromPlayerId;
    PidList TargetPlayerIds;
    bool Write(CallWriter& out) const;
};

struct MessageSendKeyCall
{
    static constexpr CallKind Kind{"messageSendKey", "track/logMessageSendKey", CallIdentity::MessageSendKey};
    OptText SendKey;
    OptText Status;
    VyidList ToVyidList;
    std::optional<DateTime> ClientDeviceTs;
    // The counterpart of TargetPlayerIds in MessageCall, sent under that record's key; it must
    // match ToVyidList in length when both are given.
    PidList ToPidList;
    bool Write(CallWriter& out) const;
};

struct MessageClickSendKeyCall
{
    static constexpr CallKind Kind{"messageClickSendKey", "track/logMessageClickSendKey",
                                   CallIdentity::MessageClickSendKey};
    // Required here, which is the main difference from MessageClickCall, where the key may be
    // empty.
    OptText SendKey;
    std::string ClickType1, ClickType2, ClickType3;
    std::optional<Core::Snid> SendPrimarySnid;
    std::optional<Vyid> SendPrimaryVyid;
    std::optional<DateTime> ClientDeviceTs;
    bool Write(CallWriter& out) const;
};

struct MessageClickCall
{
    static constexpr CallKind Kind{"messageClick", "track/logMessageClick", CallIdentity::MessageClick};
    std::string SendKey, OverrideChannel;
    std::string OverrideKey1, OverrideKey2, OverrideKey3, OverrideKey4, OverrideKey5;
    std::string ClickType1, ClickType2, ClickType3;
    // Written with OverrideTaxonomy and not with Taxonomy, as in the other records whose field has
    // this name.
    Taxonomy OverrideTaxonomy;
    std::optional<int> OverrideExternalSendId;
    std::optional<Core::Snid> OverrideFromSnid;
    std::optional<Vyid> OverrideFromVyid;
    std::optional<Core::Snid> SendPrimarySnid;
    std::optional<Vyid> SendPrimaryVyid;
    std::optional<DateTime> ClientDeviceTs;
    // Target and sender are separate optional players; Write accepts one without the other.
    std::optional<Pid> TargetPlayerId;
    std::optional<Pid> SendPlayerId;
    bool Write(CallWriter& out) const;
};

/// A new send key for an invitation; answered by the server, never queued.
struct BuildSendKeyCall
{
    static constexpr CallKind Kind{"", "track/buildSendKey"};
    OptText Channel;
    // Describes the new key itself, hence the ordinary Taxonomy and not the override form that
    // RebuildSendKeyCall uses.
    Track::Taxonomy Taxonomy;
    std::optional<int> ExternalSendId;
    std::optional<Core::ClientId> FromClientId;
    std::optional<Core::ClientId> ToClientId;
    std::optional<int> ToGameId;
    std::optional<Core::Snid> ToSnid;
    std::optional<Vyid> ToVyid;
    std::optional<Pid> FromPlayerId, TargetPlayerId, SendPlayerId;
    bool Write(CallWriter& out) const;
};

// Starts from an existing key and names only what should differ, so everything except SendKeyOld
// may be left at its default.
struct RebuildSendKeyCall
{
    static constexpr CallKind Kind{"", "track/rebuildSendKey"};
    OptText SendKeyOld;
    std::string OverrideChannel;
    Taxonomy OverrideTaxonomy;
    std::optional<int> OverrideExternalSendId;
    std::string OverrideKey1, OverrideKey2, OverrideKey3, OverrideKey4, OverrideKey5;
    std::optional<bool> SetNewSendTime;
    // An absent override is distinct from any real client, so the optionals must not be filled
    // with a placeholder value.
    std::optional<Core::ClientId> OverrideFromClientId, OverrideToClientId;
    std::optional<int> OverrideToGameId;
    std::optional<Core::Snid> OverrideToSnid;
    std::optional<Vyid> OverrideToVyid;
    std::optional<Pid> OverrideFromPlayerId, OverrideTargetPlayerId, OverrideSendPlayerId;
    bool Write(CallWriter& out) const;
};

} // namespace Corvane::Services::Track
