/*
 * Builds guild count events in layers: a shared base turns typed properties into field writes, and
 * a final template adds nothing but the action word. An action constant is the template argument
 * of VTrackGuilds, whose constructor hands it to VTrackGuildsEvent, which derives the event name
 * from it and stores it. Callers then set properties, each of which writes one field key. Several
 * properties share a key, so the action decides how that field must be read. Enumerated values
 * reach the fields as words, in most cases from a map kept beside the enumeration.
 */
#pragma once

#include "Packages/CorvaneTrack/AppLoadEvents.h"

// The guild events of the catalogue: counts named "count.guilds_" and an action word, which they also carry under
// "kingdom". The game has no guilds; nothing in it sends these.

namespace Corvane::Services::Track {

// The numbers are positions in GuildSourceMap, so a new member needs its word at the same index.
enum class VTrackGuildSource { GuildsService = 0, Nakama = 1 };
enum class VTrackGuildEnvironment { Dev = 0, Stage = 1, Prod2 = 2 };

struct VTrackGuildEnumsHelper
{
    // The parser takes the word at index 1 to mean Nakama; reordering the words would change what
    // it returns without a compile error.
    static constexpr std::array<std::string_view, 2> GuildSourceMap = {"guilds_service", "nakama"};
    // ParseGuildEnvironment refers to indexes 1 and 2 in the same way. The array length is fixed
    // at 3, so a new word also needs the size raised.
    static constexpr std::array<std::string_view, 3> GuildEnvironmentMap = {"dev", "stage", "prod2"};

    static std::string_view ConvertGuildSource(VTrackGuildSource source) { return WireValue(GuildSourceMap, source); }
    static std::string_view ConvertGuildEnvironment(VTrackGuildEnvironment environment)
    {
        return WireValue(GuildEnvironmentMap, environment);
    }
    /// Exact and case-sensitive; any other text gives the first member.
    static VTrackGuildSource ParseGuildSource(std::string_view text);
    // Unknown text is not reported: "prod" or "STAGE" comes back as Dev, just as a real "dev"
    // does.
    static VTrackGuildEnvironment ParseGuildEnvironment(std::string_view text);
};

/// A player's role in a guild and rank in it, as "MEMBER:3".
struct VTrackGuildsRoleRank
{
    // ToString writes the role as an upper-case word. Its switch needs a case for each new role;
    // without one the role prints as "SYSTEM".
    enum class GuildRole { Leader = 0, Member = 1, User = 2, System = 3 };

    // With the rank of 0 below, a default-constructed value prints as "MEMBER:0".
    GuildRole Role = GuildRole::Member;
    int Rank = 0;

    std::string ToString() const;
};

/// What every guild event carries; each event uses the properties that its schema lists.
class VTrackGuildsEvent : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class EGuildInviteStatus { Open = 0, Closed = 1, Secret = 2 };
    static constexpr std::array<std::string_view, 3> EGuildInviteStatusMap = {"open", "closed", "secret"};
    // Has no word map because the spelling of RollUp depends on the event's action; RollUpStatus
    // picks it.
    enum class ERollUpStatus { NonrollUp = 0, RollUp = 1 };

    // Field keys do not follow the property names: the source goes under "counter" and the
    // environment under "attribute".
    void GuildSource(VTrackGuildSource value)
    {
        Write("counter", Core::Variant(VTrackGuildEnumsHelper::ConvertGuildSource(value)));
    }
    void Environment(VTrackGuildEnvironment value)
    {
        Write("attribute", Core::Variant(VTrackGuildEnumsHelper::ConvertGuildEnvironment(value)));
    }
    void RoleRank(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    // Formats the pair first and passes the text to the overload above, so both forms write
    // "phylum".
    void RoleRank(const VTrackGuildsRoleRank& value) { RoleRank(value.ToString()); }
    void ClientDeviceTs(std::optional<std::int64_t> value) { Write("clientDeviceTs", value); }
    void PlayerId(std::optional<std::int64_t> value) { Write("playerId", value); }
    // Uses the plain key "value" and stays a number, unlike the values that go through WriteText.
    void GuildId(std::optional<std::int64_t> value) { Write("value", value); }
    // Shares "genus" with RoleAdded, RoleRemoved, AttributeName and GuildInviteStatus, so these
    // are alternatives and not fields to combine in one event.
    void MemberCount(std::optional<std::int64_t> value) { WriteText("genus", value); }
    // Shares "family" with AttributeValue. Player 42 is written as the text "42".
    void TargetPlayer(std::optional<std::int64_t> value) { WriteText("family", value); }
    void RoleAdded(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void RoleRemoved(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void AttributeName(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    // Completes AttributeName: the name goes under "genus" and its value under "family".
    void AttributeValue(std::string value) { Write("family", Core::Variant(std::move(value))); }
    void GuildInviteStatus(EGuildInviteStatus value)
    {
        Write("genus", Core::Variant(WireValue(EGuildInviteStatusMap, value)));
    }
    /// The guild's currency writes "rollup", a player's "roll_up".
    void RollUpStatus(ERollUpStatus value);

protected:
    // Protected, so an event is created through a derived type that fixes the action.
    explicit VTrackGuildsEvent(std::string_view action);

private:
    // Converts numbers for keys that other properties fill with words. A missing value stays
    // missing: nullopt is passed on and not "0".
    void WriteText(std::string_view key, std::optional<std::int64_t> value)
    {
        Write(key, value ? std::optional<Core::Variant>(std::to_string(*value)) : std::nullopt);
    }

    // An owned copy, so RollUpStatus does not depend on the lifetime of the view given to the
    // constructor.
    std::string _action;
};

// The parameter is a reference, so the type is identified by the constant object and not by its
// text. The argument must have static storage, as the constants in GuildActions do; a literal does
// not compile.
template <const std::string_view& Action> class VTrackGuilds final : public VTrackGuildsEvent
{
public:
    VTrackGuilds() : VTrackGuildsEvent(Action) {}
};

namespace GuildActions {
// Being inline, each constant is one object across the whole program, so a VTrackGuilds alias
// names the same type in every source file that includes this header.
#define QUADREL_GUILD_ACTION(Name, Word) inline constexpr std::string_view Name = Word;
// The word is given separately because it does not always follow from the name: UpdateGuildAttrib
// stands for "update_guild_attribute".
QUADREL_GUILD_ACTION(AcceptInvite, "accept_invite")
QUADREL_GUILD_ACTION(AcceptRequest, "accept_request")
QUADREL_GUILD_ACTION(AddMember, "add_member")
QUADREL_GUILD_ACTION(AddRole, "add_role")
QUADREL_GUILD_ACTION(CancelInvitePlayer, "cancel_invite_player")
QUADREL_GUILD_ACTION(CancelRequestToJoin, "cancel_request_to_join")
QUADREL_GUILD_ACTION(ComplianceCancelRequestToJoin, "compliance_cancel_request_to_join")
QUADREL_GUILD_ACTION(ComplianceDeleteGuild, "compliance_delete_guild")
QUADREL_GUILD_ACTION(ComplianceRemoveMember, "compliance_remove_member")
QUADREL_GUILD_ACTION(CreateGuild, "create_guild")
QUADREL_GUILD_ACTION(DeclineInvite, "decline_invite")
QUADREL_GUILD_ACTION(DeclineRequest, "decline_request")
QUADREL_GUILD_ACTION(DeleteGuild, "delete_guild")
QUADREL_GUILD_ACTION(GuildPlayerBan, "guild_player_ban")
QUADREL_GUILD_ACTION(GuildPlayerUnban, "guild_player_unban")
QUADREL_GUILD_ACTION(InvitePlayer, "invite_player")
QUADREL_GUILD_ACTION(Join, "join")
QUADREL_GUILD_ACTION(KickOut, "kick_out")
QUADREL_GUILD_ACTION(LeaveGuild, "leave_guild")
QUADREL_GUILD_ACTION(PlayerPruneDemote, "player_prune_demote")
QUADREL_GUILD_ACTION(PlayerPruneRemove, "player_prune_remove")
QUADREL_GUILD_ACTION(RemoveRole, "remove_role")
QUADREL_GUILD_ACTION(RequestToJoin, "request_to_join")
QUADREL_GUILD_ACTION(SystemBan, "system_ban")
QUADREL_GUILD_ACTION(SystemUnban, "system_unban")
QUADREL_GUILD_ACTION(UpdateGuildAttrib, "update_guild_attribute")
QUADREL_GUILD_ACTION(UpdateGuildCurrency, "update_guild_currency")
QUADREL_GUILD_ACTION(UpdateGuildMeta, "update_guild_meta")
QUADREL_GUILD_ACTION(UpdatePlayerAttrib, "update_player_attribute")
QUADREL_GUILD_ACTION(UpdatePlayerCurrency, "update_player_currency")
QUADREL_GUILD_ACTION(UpdatePlayerguildAttrib, "update_playerguild_attribute")
QUADREL_GUILD_ACTION(UpdatePlayerguildCurrency, "update_playerguild_currency")
QUADREL_GUILD_ACTION(UpdatePlayerguildMeta, "update_playerguild_meta")
QUADREL_GUILD_ACTION(UpdatePlayerMeta, "update_player_meta")
#undef QUADREL_GUILD_ACTION
} // namespace GuildActions

using VTrackGuildsAcceptInvite = VTrackGuilds<GuildActions::AcceptInvite>;
using VTrackGuildsAcceptRequest = VTrackGuilds<GuildActions::AcceptRequest>;
using VTrackGuildsAddMember = VTrackGuilds<GuildActions::AddMember>;
using VTrackGuildsAddRole = VTrackGuilds<GuildActions::AddRole>;
using VTrackGuildsCancelInvitePlayer = VTrackGuilds<GuildActions::CancelInvitePlayer>;
using VTrackGuildsCancelRequestToJoin = VTrackGuilds<GuildActions::CancelRequestToJoin>;
using VTrackGuildsComplianceCancelRequestToJoin = VTrackGuilds<GuildActions::ComplianceCancelRequestToJoin>;
using VTrackGuildsComplianceDeleteGuild = VTrackGuilds<GuildActions::ComplianceDeleteGuild>;
using VTrackGuildsComplianceRemoveMember = VTrackGuilds<GuildActions::ComplianceRemoveMember>;
using VTrackGuildsCreateGuild = VTrackGuilds<GuildActions::CreateGuild>;
using VTrackGuildsDeclineInvite = VTrackGuilds<GuildActions::DeclineInvite>;
using VTrackGuildsDeclineRequest = VTrackGuilds<GuildActions::DeclineRequest>;
using VTrackGuildsDeleteGuild = VTrackGuilds<GuildActions::DeleteGuild>;
using VTrackGuildsGuildPlayerBan = VTrackGuilds<GuildActions::GuildPlayerBan>;
using VTrackGuildsGuildPlayerUnban = VTrackGuilds<GuildActions::GuildPlayerUnban>;
using VTrackGuildsInvitePlayer = VTrackGuilds<GuildActions::InvitePlayer>;
using VTrackGuildsJoin = VTrackGuilds<GuildActions::Join>;
using VTrackGuildsKickOut = VTrackGuilds<GuildActions::KickOut>;
using VTrackGuildsLeaveGuild = VTrackGuilds<GuildActions::LeaveGuild>;
using VTrackGuildsPlayerPruneDemote = VTrackGuilds<GuildActions::PlayerPruneDemote>;
using VTrackGuildsPlayerPruneRemove = VTrackGuilds<GuildActions::PlayerPruneRemove>;
using VTrackGuildsRemoveRole = VTrackGuilds<GuildActions::RemoveRole>;
using VTrackGuildsRequestToJoin = VTrackGuilds<GuildActions::RequestToJoin>;
using VTrackGuildsSystemBan = VTrackGuilds<GuildActions::SystemBan>;
using VTrackGuildsSystemUnban = VTrackGuilds<GuildActions::SystemUnban>;
using VTrackGuildsUpdateGuildAttrib = VTrackGuilds<GuildActions::UpdateGuildAttrib>;
using VTrackGuildsUpdateGuildCurrency = VTrackGuilds<GuildActions::UpdateGuildCurrency>;
using VTrackGuildsUpdateGuildMeta = VTrackGuilds<GuildActions::UpdateGuildMeta>;
using VTrackGuildsUpdatePlayerAttrib = VTrackGuilds<GuildActions::UpdatePlayerAttrib>;
using VTrackGuildsUpdatePlayerCurrency = VTrackGuilds<GuildActions::UpdatePlayerCurrency>;
using VTrackGuildsUpdatePlayerguildAttrib = VTrackGuilds<GuildActions::UpdatePlayerguildAttrib>;
using VTrackGuildsUpdatePlayerguildCurrency = VTrackGuilds<GuildActions::UpdatePlayerguildCurrency>;
using VTrackGuildsUpdatePlayerguildMeta = VTrackGuilds<GuildActions::UpdatePlayerguildMeta>;
using VTrackGuildsUpdatePlayerMeta = VTrackGuilds<GuildActions::UpdatePlayerMeta>;

} // namespace Corvane::Services::Track
