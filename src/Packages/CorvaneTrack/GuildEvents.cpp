/*
 * Turns guild values into the text that the events carry and parses source and environment words
 * back. The constructor keeps the action word because RollUpStatus later chooses its spelling by
 * it.
 */
#include "Packages/CorvaneTrack/GuildEvents.h"

namespace Corvane::Services::Track {

VTrackGuildSource VTrackGuildEnumsHelper::ParseGuildSource(std::string_view text)
{
    return text == GuildSourceMap[1] ? VTrackGuildSource::Nakama : VTrackGuildSource::GuildsService;
}

VTrackGuildEnvironment VTrackGuildEnumsHelper::ParseGuildEnvironment(std::string_view text)
{
    if (text == GuildEnvironmentMap[1])
        return VTrackGuildEnvironment::Stage;
    if (text == GuildEnvironmentMap[2])
        return VTrackGuildEnvironment::Prod2;
    return VTrackGuildEnvironment::Dev;
}

std::string VTrackGuildsRoleRank::ToString() const
{
    // Also the result for a value outside the enumeration, which matches no case.
    std::string_view role = "SYSTEM";
    switch (Role) {
    case GuildRole::Leader: role = "LEADER"; break;
    case GuildRole::Member: role = "MEMBER"; break;
    case GuildRole::User: role = "USER"; break;
    case GuildRole::System: break;
    }
    return std::string(role) + ":" + std::to_string(Rank);
}

// The action "join" gives the event name "count.guilds_join" and the "kingdom" value "join".
VTrackGuildsEvent::VTrackGuildsEvent(std::string_view action) :
    VTrackNamedEvent("count.guilds_" + std::string(action), "1.0.0", {{"kingdom", action}}), _action(action)
{}

void VTrackGuildsEvent::RollUpStatus(ERollUpStatus value)
{
    const bool rolledUp = value == ERollUpStatus::RollUp;
    std::string_view wire = "nonroll_up";
    // Compares the text of the action, so an event for "update_playerguild_currency" still gets
    // "roll_up".
    if (rolledUp)
        wire = _action == GuildActions::UpdateGuildCurrency ? "rollup" : "roll_up";
    Write("class", Core::Variant(wire));
}

} // namespace Corvane::Services::Track
