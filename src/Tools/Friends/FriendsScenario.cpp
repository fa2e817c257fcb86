/*
 * Puts one screen of the friends, profile, email or notification views on display, filled with
 * sample data and without the game's controllers. The constructor builds two nodes and a view
 * generator on them; Show then takes the branch of the requested screen, has Parts::Make create
 * the view, fills it and shows it. Make records the views, and the destructor disposes them before
 * it destroys the nodes. For the profile popup, SampleProfile acts as the listener and fills the
 * section that a tab asks for.
 */
#include "Tools/Friends/FriendsScenario.h"

#include "Core/Model/Feedback/ReportCategories.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Email/EmailEnterCodeView.h"
#include "Core/View/Concrete/Friends/FriendsViews.h"
#include "Core/View/Concrete/Profile/ReportProfileSectionView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentView.h"
#include "Core/View/Interface/Email/ILinkingEmailPopupView.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"
#include "Core/View/Interface/Friends/IFriendRequestIncomingPopupView.h"
#include "Core/View/Interface/Friends/IFriendsInviteView.h"
#include "Core/View/Interface/Friends/IFriendsView.h"
#include "Core/View/Interface/Friends/IInviteFromTableView.h"
#include "Core/View/Interface/Friends/IInvitePopUpView.h"
#include "Core/View/Interface/Notification/INotificationConsentView.h"
#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Core/View/Interface/Profile/IUserProfileListener.h"
#include "Core/View/Interface/Profile/IUserProfileView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

// Gives each sprite just its name and a path made from it: folder "Gifts" and name "tea" become
// "Art/Gifts/tea.svg". The names must match the image names of the samples shown with the atlas.
SpriteAtlasPtr AtlasOf(std::string_view folder, std::initializer_list<std::string_view> names)
{
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const std::string_view name : names)
        atlas->Sprites.emplace(
            std::string(name),
            Sprite{.Name = std::string(name), .Reference = Runtime::Format("Art/{0}/{1}.svg", folder, name)});
    return atlas;
}

GiftPtr SampleGift(GiftCategory category, std::int32_t id, std::string image, std::int32_t price)
{
    return std::make_shared<const Gift>(
        Gift{.Category = category, .Id = id, .ImageName = std::move(image), .Price = price});
}

/// Shows the section of the tab pressed, as the popup's controller would, with sample contents.
class SampleProfile final : public IUserProfileListener
{
public:
    // Keeps a Handle and not the shared pointer, so that this listener, which Parts owns, does not
    // keep the view alive.
    explicit SampleProfile(std::shared_ptr<IUserProfileView> view) : _view(std::move(view)) {}

    void OnBackButtonPressed() override {}
    void OnAddFriendPressed() override {}
    void OnBlockUserPressed(bool) override {}
    // Reads the index as a ProfileTab. A value without a case of its own, such as the statistics
    // tab, ends in the default branch.
    void OnTabButtonSelected(int index, const std::string&) override
    {
        const auto view = _view.Lock();
        if (!view)
            return;
        // The old section is switched off before the chosen one is switched on; in the other order
        // this loop would hide what was just filled. A section the view does not have is passed
        // over.
        for (const ProfileSection section :
             {ProfileSection::Statistics, ProfileSection::Achievements, ProfileSection::Gifts, ProfileSection::Level})
            if (const auto shown = view->GetProfileSectionView(section))
                shown->SetSectionActive(false);
        switch (static_cast<ProfileTab>(index)) {
        case ProfileTab::Missions: ShowAchievements(*view); break;
        case ProfileTab::SendGift: ShowGifts(*view); break;
        case ProfileTab::Level: ShowLevel(*view); break;
        case ProfileTab::Report: ShowReport(*view); break;
        default: ShowStatistics(*view); break;
        }
    }

private:
    /// The table's reasons, one of them chosen.
    static void ShowReport(IUserProfileView& view)
    {
        // The concrete class is asked for because PressReason is called on it below. If the
        // section is of another type, nothing is shown.
        const auto report = As<ReportProfileSectionView>(view.GetProfileSectionView(ProfileSection::Report));
        if (!report)
            return;
        ReportCategories reasons;
        reasons.SetCategory(ReportCategoryType::Full);
        report->SetSectionActive(true);
        report->SetComplaintCategories(reasons.GetReportTextList(), false, "");
        // Comes after the list is set, as there is no reason to press before that.
        report->PressReason(1);
    }

    static void ShowStatistics(IUserProfileView& view)
    {
        const auto section = As<IStatisticProfileSectionView>(view.GetProfileSectionView(ProfileSection::Statistics));
        section->SetSectionActive(true);
        // The share is the second number over the first, about 0.483. The float literal matters:
        // 603 / 1248 in integers would be 0. A change to one count must be made in the division
        // too.
        section->Fill(1'248, 603, 603.0F / 1'248);
    }
    static void ShowAchievements(IUserProfileView& view)
    {
        const auto section = As<IAchievementSectionView>(view.GetProfileSectionView(ProfileSection::Achievements));
        section->SetSectionActive(true);
        // The image name comes from the id, so id 2 gives "achievement_2", and that name must be
        // in the atlas list below.
        const auto achievement = [](std::int32_t id, std::int32_t limit) {
            return Achievement{.Id = id,
                               .ImageName = "achievement_" + std::to_string(id),
                               .Limit = limit,
                               .Type = AchievementType::Bronze};
        };
        // One achievement is finished, at 10 of 10, and three are under way at different distances
        // from their limit, such as 34 of 50. The finished one sets no reward and keeps the
        // default.
        std::map<AchievementType, std::vector<AchievementStatus>> rows;
        rows[AchievementType::Bronze] = {
            {.UserCount = 10, .IsCompleted = true, .AchievementInfo = achievement(1, 10)},
            {.UserCount = 34, .IsInprogress = true, .AchievementInfo = achievement(2, 50), .Reward = 5'000},
            {.UserCount = 2, .IsInprogress = true, .AchievementInfo = achievement(3, 25), .Reward = 2'500},
            {.UserCount = 1, .IsInprogress = true, .AchievementInfo = achievement(4, 5), .Reward = 10'000}};
        section->InstantiateCells(
            rows, AtlasOf("Achievements", {"achievement_1", "achievement_2", "achievement_3", "achievement_4"}));
        // These counts are written by hand and not taken from the rows: bronze is 1 of 4 because
        // one of the four rows above is completed. A new row needs a change here. Silver and gold
        // have counts but no rows.
        section->SetAchievementCategoryProgress(
            {{AchievementType::Bronze, {1, 4}}, {AchievementType::Silver, {0, 3}}, {AchievementType::Gold, {0, 2}}});
    }
    static void ShowGifts(IUserProfileView& view)
    {
        const auto section = As<IGiftSectionView>(view.GetProfileSectionView(ProfileSection::Gifts));
        section->SetSectionActive(true);
        std::map<GiftCategory, std::vector<GiftPtr>> gifts;
        gifts[GiftCategory::Drink] = {
            SampleGift(GiftCategory::Drink, 101, "tea", 100), SampleGift(GiftCategory::Drink, 102, "coffee", 250),
            SampleGift(GiftCategory::Drink, 103, "lemonade", 500), SampleGift(GiftCategory::Drink, 104, "soda", 1'000)};
        gifts[GiftCategory::Food] = {SampleGift(GiftCategory::Food, 201, "simit", 200)};
        gifts[GiftCategory::Fun] = {SampleGift(GiftCategory::Fun, 401, "balloon", 300)};
        gifts[GiftCategory::Flirt] = {SampleGift(GiftCategory::Flirt, 501, "rose", 750)};
        gifts[GiftCategory::Permanent] = {SampleGift(GiftCategory::Permanent, 601, "crown", 50'000)};
        // The atlas lists the image names of the eight gifts above; a gift added there needs its
        // name here as well. The crown, at 50,000, costs more than the 25,000 chips of the card
        // state, and the other gifts cost less.
        section->SetData(std::move(gifts),
                         AtlasOf("Gifts", {"tea", "coffee", "lemonade", "soda", "simit", "balloon", "rose", "crown"}),
                         nullptr, GiftCardState{.Stake = 500, .Chips = 25'000});
    }
    static void ShowLevel(IUserProfileView& view)
    {
        const auto section = As<ILevelProfileSectionView>(view.GetProfileSectionView(ProfileSection::Level));
        section->SetSectionActive(true);
        section->SetVip(
            {.Grade = 2, .GradeName = Util::Localized("vip_center_grade_gold"), .LevelBonusGiftPercentage = 15});
        UserProfile profile;
        profile.IsMe = true;
        // The percentage is given, not computed: 6,400 of 10,000 is 64 percent, so these three
        // values must change together.
        profile.ExperienceInfo = UserProfile::Experience{
            .Level = 23, .Percentage = 64, .ChipPrize = 15'000, .CurrentExp = 6'400, .RequiredExp = 10'000};
        section->Fill(profile);
    }

    Handle<IUserProfileView> _view;
};

} // namespace

// Members are destroyed in reverse order, so the generator goes before the two nodes it was built
// on.
struct FriendsScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Middle = Node::Create("Middle");
    std::shared_ptr<ViewGenerator> Generator;
    std::vector<Handle<IView>> Views;
    // Owned here because the profile view is given only a Handle to its listener. Without this
    // pointer the listener would end with the branch of Show that made it, and tab presses would
    // go unanswered.
    std::shared_ptr<SampleProfile> Profile;

    // Has the generator create the named view on the given layer and returns it as Interface. The
    // handle is recorded before the cast, so the destructor disposes the view even when the cast
    // finds no such interface.
    template <class Interface> Task<std::shared_ptr<Interface>> Make(ViewName name, LayerName layer)
    {
        const ViewData data = co_await Generator->GetView(name, layer, 0, ViewType::Of<Interface>());
        Views.push_back(data.View);
        co_return As<Interface>(data.View.Lock());
    }
};

FriendsScenario::FriendsScenario() : _parts(std::make_unique<Parts>())
{
    // A Localization that the host already provides is kept; otherwise one is made from the Texts
    // folder of the assets. This is done before the generator exists, so no view is made without
    // texts.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Middle->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Middle->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Middle->Add<CanvasFactory>(*parts.Middle);
    parts.Generator = New<ViewGenerator>(factory, FriendsViews(), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

// Views are disposed first, while the nodes still exist; a view that is already gone is skipped.
// The nodes are then destroyed by call, since the scene keeps its top nodes and dropping the
// pointers would not remove them.
FriendsScenario::~FriendsScenario()
{
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Layout->Destroy();
    _parts->Middle->Destroy();
}

// Each call adds a view, and those of earlier calls stay recorded until the destructor runs.
Task<> FriendsScenario::Show(Screen screen)
{
    // Keeps the scenario alive across the awaits, and with it the parts that the reference below
    // points to.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    switch (screen) {
    case Screen::Friends:
    case Screen::FriendsInRoom:
    case Screen::FriendsNone:
    case Screen::FriendsAskingPermission:
    case Screen::FriendsNoneAskingPermission: {
        const auto view = co_await parts.Make<IFriendsView>(ViewName::FriendsView, LayerName::MiddleUI);
        view->SetData(25'000, FriendSortType::Online);
        std::vector<FriendInfoModel> friends;
        // The two None screens leave the list empty. The four friends each have a different gift
        // state, so one list shows four kinds of row. Last-seen times are in milliseconds and set
        // only for the offline friends: 3 * 3'600'000 is three hours, and 2 * 86'400'000 is two
        // days.
        if (screen == Screen::Friends || screen == Screen::FriendsInRoom || screen == Screen::FriendsAskingPermission)
            friends = {{.Uid = 101,
                        .Name = "Mehmet Ali Kaya",
                        .Chips = 9'480'000,
                        .FriendStatus = FriendStatus::PlayingGame,
                        .FriendGiftState = FriendGiftState::Collect},
                       {.Uid = 102,
                        .Name = "Zeynep",
                        .Chips = 215'000,
                        .FriendStatus = FriendStatus::Online,
                        .FriendGiftState = FriendGiftState::Send},
                       {.Uid = 103,
                        .Name = "Elif Şahin",
                        .Chips = 84'500,
                        .LastSeenInMilliseconds = 3 * 3'600'000,
                        .FriendStatus = FriendStatus::Offline,
                        .FriendGiftState = FriendGiftState::SendLimit},
                       {.Uid = 104,
                        .Name = "Burak",
                        .Chips = 1'200,
                        .LastSeenInMilliseconds = 2 * 86'400'000LL,
                        .FriendStatus = FriendStatus::Offline,
                        .FriendGiftState = FriendGiftState::SendDisabled}};
        // FriendsNone has no branch of its own: it goes through the last one with an empty list.
        if (screen == Screen::FriendsAskingPermission)
            view->ShowInGameFriendsAndPermissionContent(friends);
        else if (screen == Screen::FriendsNoneAskingPermission)
            view->ShowNoInGameFriendsAndPermissionContent();
        else
            view->ShowFacebookUserContent(friends);
        co_await view->Show();
        // Friends and FriendsInRoom have the same rows and differ only in this flag, which is set
        // after the view is shown.
        view->SetContext(screen == Screen::FriendsInRoom);
        break;
    }
    case Screen::SendAndCollect: {
        const auto view = co_await parts.Make<IFriendsInviteView>(ViewName::FriendsInviteView, LayerName::TopUI);
        view->SetVipData(VipGradeType::Gold, VipLevel{.FriendChipCollectGiftPercentage = 20});
        // The two collect states carry ChipAmountForCollect and the two send states
        // ChipAmountForSend. The amount a row does not name keeps its default.
        view->RetrieveDataAndUpdate(
            {{.Uid = 101,
              .Name = "Mehmet Ali Kaya",
              .ChipAmountForCollect = 600,
              .FriendGiftState = FriendGiftState::Collect},
             {.Uid = 102, .Name = "Zeynep", .ChipAmountForSend = 500, .FriendGiftState = FriendGiftState::Send},
             {.Uid = 103,
              .Name = "Elif Şahin",
              .ChipAmountForSend = 500,
              .FriendGiftState = FriendGiftState::SendLimit},
             {.Uid = 104,
              .Name = "Burak",
              .ChipAmountForCollect = 600,
              .FriendGiftState = FriendGiftState::CollectLimit}});
        co_await view->Show();
        break;
    }
    case Screen::FriendRequest: {
        const auto view =
            co_await parts.Make<IFriendRequestIncomingPopupView>(ViewName::FriendInComingPopup, LayerName::TopUI);
        view->FillView("Deniz Yıldırım", 1'234'567, "");
        co_await view->Show();
        break;
    }
    case Screen::TableInvitation: {
        const auto view = co_await parts.Make<IInviteFromTableView>(ViewName::InviteComingPopup, LayerName::MiddleUI);
        // The inviter, 101, is also the first waiting player, so the two ids must stay equal. Two
        // players wait at a table for four.
        view->FillView(InviteFromTableModel{
            .InviterUid = 101,
            .GameCost = 5'000,
            .GameSafe = 20'000,
            .MaxPlayerCount = 4,
            .WaitingPlayers = {{.Uid = 101, .Name = "Mehmet Ali Kaya", .Chips = 9'480'000, .Level = 37},
                               {.Uid = 102, .Name = "Zeynep", .Chips = 215'000, .Level = 12}}});
        co_await view->Show();
        break;
    }
    case Screen::InviteFriends: {
        const auto view = co_await parts.Make<IInvitePopUpView>(ViewName::SharePopUp, LayerName::TopUI);
        view->SetPrizeAmount(25'000);
        view->SetPopupActive(true);
        co_await view->Show();
        break;
    }
    case Screen::ProfileStatistics:
    case Screen::ProfileAchievements:
    case Screen::ProfileGifts:
    case Screen::ProfileReport:
    case Screen::ProfileLevel: {
        const auto view = co_await parts.Make<IUserProfileView>(ViewName::ProfileView, LayerName::TopUI);
        parts.Profile = New<SampleProfile>(view);
        view->SetListener(Handle<IUserProfileListener>(parts.Profile));
        // Only the level screen shows the player's own profile. Name, level, chips and IsMe follow
        // from this flag, and the level "23" repeats the 23 that ShowLevel fills in.
        const bool own = screen == Screen::ProfileLevel;
        view->Fill(ProfileViewData{.UserName = own ? "Zeynep Kaya" : "Mehmet Ali Kaya",
                                   .Level = own ? "23" : "37",
                                   .Chips = own ? "1.25 M" : "9.48 M",
                                   .JoinDate = "12-03-2024",
                                   .IsMe = own,
                                   .AmIInTable = true,
                                   .IsAddedAllowed = true});
        const ProfileTab tab = screen == Screen::ProfileAchievements ? ProfileTab::Missions
                               : screen == Screen::ProfileGifts      ? ProfileTab::SendGift
                               : screen == Screen::ProfileReport     ? ProfileTab::Report
                               : own                                 ? ProfileTab::Level
                                                                     : ProfileTab::Statics;
        // Comes after SetListener, so that SampleProfile is in place when the view reports the
        // tab. The section's contents are filled there and not in this branch.
        view->SetSectionActive(tab);
        co_await view->Show();
        break;
    }
    case Screen::EmailLogin:
    case Screen::EmailCode: {
        const auto view =
            co_await parts.Make<ILoginWithEmailPopupView>(ViewName::LoginWithEmailPopupView, LayerName::TopUI);
        // Both email steps are child views of one popup. The branch fills and shows its own step,
        // and the popup itself is shown last, so it does not appear empty.
        if (screen == Screen::EmailLogin) {
            const auto section = As<ILoginEnterEmailView>(view->GetChildView(LoginEmailSectionState::EnterEmail));
            section->Fill("Zeynep");
            section->Show();
            section->FillEmailList({"zeynep.kaya@example.com", "z.kaya@example.org"});
        } else {
            // A code typed in full that the server refused: the digits stay for the player to mend.
            const auto section = As<EmailEnterCodeView>(view->GetChildView(LoginEmailSectionState::EnterCode));
            section->FillView("zeynep.kaya@example.com");
            section->Show();
            // Digits go in one by one, through a method of the concrete class, which is why the
            // cast above does not name an interface. The refusal comes after the sixth digit, when
            // the code is complete.
            for (const char digit : std::string("482913"))
                section->PressDigit(digit);
            section->OnEnteredCodeIsWrong();
        }
        co_await view->Show();
        break;
    }
    case Screen::EmailLinking:
    case Screen::EmailLinked:
    case Screen::EmailConsent:
    case Screen::EmailLastStep: {
        const auto view =
            co_await parts.Make<ILinkingEmailPopupView>(ViewName::LinkingEmailPopupView, LayerName::TopUI);
        // EmailLinking and EmailLinked share the last branch: both use the section for entering an
        // address and differ only in the state and address given to Fill.
        if (screen == Screen::EmailConsent) {
            const auto section =
                As<ILinkingEmailConsentView>(view->GetChildView(LinkingEmailSectionState::ConsentMail));
            section->Fill(false, 5'000, true);
            section->Show();
        } else if (screen == Screen::EmailLastStep) {
            const auto section =
                As<ILinkingEmailConsentLastEmailView>(view->GetChildView(LinkingEmailSectionState::LastConsentMail));
            section->Fill("zeynep.kaya@example.com", 5'000);
            section->Show();
        } else {
            const auto section = As<ILinkingEnterEmailView>(view->GetChildView(LinkingEmailSectionState::EnterEmail));
            if (screen == Screen::EmailLinked)
                section->Fill(LinkingEmailState::Verified, "zeynep.kaya@example.com", "Zeynep", 5'000);
            else
                section->Fill(LinkingEmailState::None, "", "Zeynep", 5'000);
            section->Show();
        }
        co_await view->Show();
        break;
    }
    case Screen::NotificationConsent: {
        const auto view =
            co_await parts.Make<INotificationConsentView>(ViewName::NotificationConsentView, LayerName::TopUI);
        // The name goes in before Show, so the view does not appear unfilled.
        view->SetData("Zeynep");
        co_await view->Show();
        break;
    }
    }
}

} // namespace Quadrel::Tools
