/*
 * Builds the table that ties the social view names to the classes and string pairs their entries
 * are made from. Each call builds the list anew and returns it by value, so a caller may change
 * its copy freely.
 */
#include "Core/View/Concrete/Leaderboard/SocialViews.h"

#include "Core/View/Concrete/Announcement/RepublicDayAnnouncementPopup.h"
#include "Core/View/Concrete/Announcement/WelcomeToNovumView.h"
#include "Core/View/Concrete/Feedback/FeedbackPopupView.h"
#include "Core/View/Concrete/Gift/GiftFlightView.h"
#include "Core/View/Concrete/Leaderboard/LeaderboardView.h"
#include "Core/View/Concrete/Leaderboard/Top25LastWinnersView.h"
#include "Core/View/Concrete/Leaderboard/Top25View.h"
#include "Core/View/Concrete/Privacy/BanPopupView.h"
#include "Core/View/Concrete/RateUs/RateUsView.h"
#include "Core/View/Concrete/Settings/SettingsView.h"
#include "Core/View/Concrete/TableInvitation/InviteToTableView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> SocialViews()
{
    // The strings are written out since they can't be derived from the view name: `FeedbackView`
    // goes with "FeedbackPopup". The first string may repeat, as "Top25" and "Announcement" do,
    // and the second then tells the entries apart. The gift entry alone passes a third argument;
    // the others rely on its default.
    return {
        {ViewName::Leaderboard, ViewOf<LeaderboardView>("Leaderboard", "Leaderboard")},
        {ViewName::Top25View, ViewOf<Top25View>("Top25", "Top25View")},
        {ViewName::Top25WinnersView, ViewOf<Top25LastWinnersView>("Top25", "Top25WinnersView")},
        {ViewName::BanPopup, ViewOf<BanPopupView>("Privacy", "BanPopup")},
        {ViewName::SettingsView, ViewOf<SettingsView>("Settings", "SettingsView")},
        {ViewName::FeedbackView, ViewOf<FeedbackPopupView>("Feedback", "FeedbackPopup")},
        {ViewName::WelcomeToNovumView, ViewOf<WelcomeToNovumView>("Announcement", "WelcomeToNovum")},
        {ViewName::RepublicDay, ViewOf<RepublicDayAnnouncementPopup>("Announcement", "RepublicDay")},
        {ViewName::RateUs, ViewOf<RateUsView>("RateUs", "RateUs")},
        {ViewName::InviteToTablePopup, ViewOf<InviteToTableView>("TableInvitation", "InviteToTable")},
        {ViewName::GiftPoolableItem, ViewOf<GiftFlightView>("Gift", "GiftFlight", true)},
    };
}

} // namespace Quadrel::Core
