/*
 * Turns migration events into "vyis_migration" counts for the track service. One overload
 * describes a step by state, info and source, the other a Facebook reconnect by the player's
 * action. The enums become words through positional tables and a step number through switches, and
 * both overloads then send through SendCount with the same session counter.
 */
#include "Packages/CorvaneAuthentication/MigrationFlowTracking.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/TrackCount.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

#include <array>

namespace Corvane::Authentication {

namespace Impl {

namespace {

std::string Word(TrackMigrateState state)
{
    // The words are found by position and name no enumerators, so their order has to match the
    // numbering of the enum. A new enumerator in the middle would shift the words after it; the
    // same holds for the tables below.
    static constexpr std::array<std::string_view, 4> Words{"assign", "login", "migrate", "roll_back"};
    return WordOf(state, Words, "unknown_migrate_state_choice");
}

std::string Word(TrackMigrateInfo info)
{
    static constexpr std::array<std::string_view, 7> Words{"brelin_5", "initiate", "fail", "fall_back",
                                                           "success",  "vyis",     ""};
    return WordOf(info, Words, "unknown_migrate_info_choice");
}

std::string Word(TrackMigrateSource source)
{
    static constexpr std::array<std::string_view, 4> Words{"anon", "fb", "new_install", ""};
    return WordOf(source, Words, "unknown_migrate_source_choice");
}

std::string Word(TrackMigrateAction action)
{
    static constexpr std::array<std::string_view, 4> Words{"view", "click", "success", "fail"};
    return WordOf(action, Words, "unknown_migrate_action_choice");
}

std::string MigrationStepNumber(TrackMigrateState state, TrackMigrateInfo info)
{
    // State decides first, and only Login and Migrate look at info as well. Assign is "1" and
    // Rollback "5" with whatever info; Migrate with Initiate is "2", with Success or Fail "3". A
    // pair that has no step, such as Migrate with Brelin5, gives "-3".
    switch (state) {
    case TrackMigrateState::Assign: return "1";
    case TrackMigrateState::Login:
        return info == TrackMigrateInfo::Brelin5 ? "1" : info == TrackMigrateInfo::Vyis ? "" : "-3";
    case TrackMigrateState::Migrate:
        switch (info) {
        case TrackMigrateInfo::Initiate: return "2";
        case TrackMigrateInfo::Fail:
        case TrackMigrateInfo::Success: return "3";
        case TrackMigrateInfo::Fallback: return "4";
        default: return "-3";
        }
    case TrackMigrateState::Rollback: return "5";
    }
    // Reached only by a state value outside the enumerators handled above.
    return "-3";
}

std::string ActionStepNumber(TrackMigrateAction action)
{
    switch (action) {
    case TrackMigrateAction::View: return "1";
    case TrackMigrateAction::Click: return "2";
    // Success and failure share a step because both end the same attempt; the word sent beside the
    // number tells them apart.
    case TrackMigrateAction::Success:
    case TrackMigrateAction::Fail: return "3";
    }
    return "-3";
}

} // namespace

MigrationFlowTracking::MigrationFlowTracking(std::shared_ptr<Services::Track::TrackServiceBase> trackService)
{
    // If the check fails the field stays null, and the tracking object is built all the same.
    if (Core::Preconditions::NotNull(trackService, "trackService"))
        _trackService = std::move(trackService);
}

void MigrationFlowTracking::MigrationStep(TrackMigrateState state, TrackMigrateInfo info, TrackMigrateSource source,
                                          ContextOrError contextOrError)
{
    SendCount(_trackService.get(), _sessionCounter, "vyis_migration", Word(state), Word(info), Word(source),
              std::move(contextOrError), MigrationStepNumber(state, info));
}

void MigrationFlowTracking::MigrationStep(TrackMigrateAction action, ContextOrError contextOrError)
{
    // A reconnect has no state, info or source, so two fixed words fill the first two places and
    // the action takes the third. A click is sent as "facebook_auth", "reconnect", "click" with
    // step "2".
    SendCount(_trackService.get(), _sessionCounter, "vyis_migration", "facebook_auth", "reconnect", Word(action),
              std::move(contextOrError), ActionStepNumber(action));
}

} // namespace Impl

} // namespace Corvane::Authentication
