#include "JourneyTest.h"

#include "Core/Contexts/BaseContext.h"
#include "Core/Contexts/MainStarter.h"
#include "Core/Contexts/TransitionManager.h"
#include "Core/Model/Announcement/AnnouncementFactory.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/Model/DailyBonus/DailyBonusData.h"
#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Core/Model/Store/PaymentInfoModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/DeviceId/IDeviceIdFetcherService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Profile/IProfileService.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/TimeBonus/TimeBonusManager.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/ChainEvent.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Core/View/Concrete/Startup/GameScene.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"
#include "sandbox/GameServer/Lobby.h"
#include "sandbox/GameServer/ServerControl.h"
#include "sandbox/State/Levels.h"
#include "sandbox/Web/GameWebApi.h"

#include <QQuickItem>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace Quadrel::Core;
using Locator = Pellacor::ServiceLocating::IServiceLocator;

namespace {

/// The second player's installation, whose account the sandbox holds before the app ever signs it in.
constexpr std::string_view SecondDevice = "5ec0dde71ce0f7e5";
/// An installation whose account is only the second player's friend.
constexpr std::string_view FriendDevice = "f71e0dde5ec0e7e5";

/// What the sign-in fetches from the game's web API.
constexpr const char* FetchedAtSignIn[] = {
    "bonus/daily",   "wheel",         "wheel/user",     "reward_center",    "vip", "announcement",
    "user/features", "purchase_info", "product/mobile", "partner/channels", "ad"};

/// The sandbox's day between daily bonuses, and the two days within which a claim keeps the streak going.
constexpr auto DailyBonusInterval = Runtime::TimeSpan::FromHours(24);
constexpr auto DailyBonusStreakWindow = Runtime::TimeSpan::FromHours(48);
constexpr int DailyBonusLongestStreak = 7;

template <class... Values> std::string Text(const Values&... values)
{
    std::ostringstream text;
    const char* separator = "";
    ((text << separator << values, separator = " "), ...);
    return text.str();
}

/// Ids as a sorted list, so that two lists compare whatever order they came in.
std::string Ids(std::vector<std::int64_t> ids)
{
    std::ranges::sort(ids);
    std::string text;
    for (const auto id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text.empty() ? "none" : text;
}

/// What one model shows of the signed-in player beside what the sandbox holds or served for that account.
struct ModelCheck
{
    const char* Model;
    std::function<std::string(const Locator&)> Seen;
    std::function<std::string(const Sandbox::Account&)> Held;
    /// The journey's two accounts differ here, so a value left over from the first shows.
    bool TellsAccountsApart = true;
    /// What the model shows once it has forgotten the player, when a blank account's figures do not say it.
    std::string Forgotten;
};

/// The value `show` gives of the service registered as `T`, or a text saying that the composition root has none.
template <class T, class Show> std::function<std::string(const Locator&)> Of(Show show)
{
    return [show](const Locator& services) -> std::string {
        const auto service = services.Get<T>();
        return service ? show(*service) : "no registration";
    };
}

/// Weak handles to what one session made: what is still alive once the next session has settled is a leak, or a task
/// left hanging that holds its owner.
class SessionObjects
{
public:
    void Take(const std::shared_ptr<Runtime::Object>& object)
    {
        if (!object)
            return;
        const bool known =
            std::ranges::any_of(_taken, [&](const Taken& taken) { return taken.Object.Get() == object.get(); });
        if (!known)
            _taken.push_back({object->TypeName(), Runtime::Handle<Runtime::Object>(object)});
    }

    /// The sign-in flow and the step of it that runs, the screen's context with its controllers and every object
    /// registered in a screen's context.
    void TakeFrom(const MainStarter& game)
    {
        const auto common = game.Common();
        if (!common)
            return;
        if (const auto executor = As<EventExecutor>(common->Get<IEventExecutor>())) {
            for (QueueableEventPtr event = executor->Running(); event;) {
                Take(event);
                const auto chain = As<ChainEvent>(event);
                event = chain ? chain->RunningChild() : nullptr;
            }
        }
        if (const auto transitions = As<TransitionManager>(common->Get<ITransitionManager>())) {
            const auto& context = transitions->CurrentContext();
            Take(context);
            if (const auto screen = As<BaseContext>(context))
                for (const auto& controller : screen->Controllers())
                    Take(controller);
        }
        for (const auto kind : {ContextInitializerType::Login, ContextInitializerType::Menu})
            for (const auto& instance : game.Master()->Instances(kind))
                Take(instance);
    }

    std::size_t Count() const { return _taken.size(); }
    std::vector<std::string> Alive() const
    {
        std::vector<std::string> alive;
        for (const auto& taken : _taken)
            if (taken.Object)
                alive.push_back(taken.Type);
        return alive;
    }

private:
    struct Taken
    {
        std::string Type;
        Runtime::Handle<Runtime::Object> Object;
    };
    std::vector<Taken> _taken;
};

} // namespace

/// A request to the game server that a journey made through a service, and whether it has ended.
struct PendingRequest
{
    const char* What;
    std::function<bool()> Ended;
    /// The server received it: a service that hands back an older pending task sends nothing.
    bool Sent = true;
    /// The sign-out ends it; the others end by their own time-out.
    bool EndsWithTheSession = true;
};

/// Signs in, out and in as another account through the screens, and reads the models that the composition root
/// registered against the accounts the sandbox holds.
class AccountJourney : public JourneyTest
{
protected:
    /// The friend list, a profile, the room cards and the race, asked for through their services; the game
    /// server loses the replies when `lose` is set.
    std::vector<PendingRequest> Request(std::int64_t profileUid, bool lose)
    {
        const auto services = Services();
        auto& control = GameServer().Control();
        std::vector<PendingRequest> requests;
        const auto ask = [&](const char* what, int command, auto start, bool endsWithTheSession = true) {
            if (lose)
                control.Drop(command);
            const auto before = control.ReceivedWith(command).size();
            auto task = start();
            Wait(FrameTime * 4);
            requests.push_back({what, [task] { return task.IsCompleted(); },
                                control.ReceivedWith(command).size() > before, endsWithTheSession});
        };
        ask("friend list", MessageId::FriendsList,
            [&] { return services->Get<IFriendsManager>()->RequestFriendsList(true); });
        ask("profile", MessageId::FetchUserProfile,
            [&] { return services->Get<IProfileService>()->GetProfile(profileUid, false); });
        ask("room cards", MessageId::RoomCardInfo,
            [&] { return services->Get<IRoomsService>()->RequestRoomCardInfo(true); });
        ask(
            "race entry", MessageId::VedozoEnter, [&] { return services->Get<IVedozoService>()->EnterVedozoRequest(); },
            false);
        return requests;
    }
    std::vector<PendingRequest> RequestsWithLostReplies(std::int64_t profileUid) { return Request(profileUid, true); }
    std::vector<PendingRequest> RequestsAnswered(std::int64_t profileUid)
    {
        auto requests = Request(profileUid, false);
        WaitUntil([&] { return std::ranges::all_of(requests, [](const auto& request) { return request.Ended(); }); },
                  Runtime::TimeSpan::FromSeconds(5));
        return requests;
    }

    Runtime::DateTime Now() { return Accounts().Clock().UtcNow(); }

    std::vector<ModelCheck> ModelChecks()
    {
        const auto sinceMs = [this](std::int64_t momentMs) { return Now().ToUnixMilliseconds() - momentMs; };
        return {
            {"user id", Of<UserModel>([](const UserModel& user) { return user.UserId.value_or("none"); }),
             [](const Sandbox::Account& account) { return std::to_string(account.Uid); }},
            {"user name", Of<UserModel>([](const UserModel& user) { return user.Username.value_or("none"); }),
             [](const Sandbox::Account& account) { return account.Name; }},
            {"user chips and tickets",
             Of<UserModel>([](const UserModel& user) { return Text(user.Chips(), user.Tickets()); }),
             [](const Sandbox::Account& account) { return Text(account.Chips, account.Tickets); }},
            {"user level", Of<UserModel>([](const UserModel& user) {
                 return Text(user.TotalExperience, user.Level, user.GameCount);
             }),
             [](const Sandbox::Account& account) {
                 return Text(account.TotalExperience, Sandbox::ProgressOf(account.TotalExperience).Level,
                             account.GameCount);
             }},
            {"user VIP points", Of<UserModel>([](const UserModel& user) { return Text(user.CurrentVipPoint); }),
             [](const Sandbox::Account& account) { return Text(account.VipPoints); }},
            {"VIP state", Of<IVipService>([](const IVipService& vip) {
                 const auto info = vip.GetCurrentVipInfo();
                 return info ? Text(info->Point) : "none";
             }),
             [](const Sandbox::Account& account) { return Text(account.VipPoints); }},
            {"daily bonus", Of<IDailyBonusService>([](const IDailyBonusService& bonus) {
                 const auto data = bonus.GetDailyBonusData();
                 return Text(Runtime::EnumName(data.Status), "day", data.CurrentSequence);
             }),
             [sinceMs](const Sandbox::Account& account) {
                 const auto since = sinceMs(account.DailyBonusClaimedAt);
                 const bool ready = account.DailyBonusClaimedAt == 0 || since >= DailyBonusInterval.WholeMilliseconds();
                 const bool streak =
                     account.DailyBonusClaimedAt != 0 && since < DailyBonusStreakWindow.WholeMilliseconds();
                 const int day = !ready   ? std::max(account.DailyBonusStreak, 1)
                                 : streak ? account.DailyBonusStreak % DailyBonusLongestStreak + 1
                                          : 1;
                 return Text(Runtime::EnumName(ready ? DailyBonusStatus::ReadyToClaim : DailyBonusStatus::CountDown),
                             "day", day);
             }},
            {"fortune wheel", Of<IFortuneWheelService>([](const IFortuneWheelService& wheels) {
                 return Text("joined", wheels.GetUserJoinCount(), "free", wheels.HasAnyFreeWheelAvailable(),
                             "unclaimed", wheels.GetClaimableWheels().size());
             }),
             [](const Sandbox::Account& account) {
                 // The journey's second account spun the free wheel just before, the first never did.
                 return Text("joined", account.LastSpinId, "free", account.FreeSpinAt == 0, "unclaimed",
                             account.UnclaimedSpins.size());
             },
             true, Text("joined", 0, "free", false, "unclaimed", 0)},
            {"reward center", Of<IRewardCenterService>([](const IRewardCenterService& center) {
                 const auto model = center.GetRewardCenterModel();
                 return model ? Text("stage", model->CurrentStageId, "step", model->CurrentStepId) : "none";
             }),
             [](const Sandbox::Account& account) {
                 return Text("stage", account.RewardStage, "step", account.RewardStep);
             }},
            {"friends", Of<IFriendsManager>([](const IFriendsManager& friends) {
                 std::vector<std::int64_t> uids;
                 for (const auto& info : friends.GetFriendsInfo())
                     uids.push_back(info.Uid);
                 return Ids(uids);
             }),
             [](const Sandbox::Account& account) { return Ids(account.Friends); }},
            {"payment facts", Of<PaymentInfoModel>([](const PaymentInfoModel& payment) {
                 return Text(payment.Uid, "created", payment.UserCreateDate);
             }),
             [](const Sandbox::Account& account) { return Text(account.Uid, "created", account.CreatedAt / 1'000); }},
            {"announcements", Of<Announcements>([](const Announcements& announcements) {
                 std::string types;
                 for (const auto& announcement : announcements.AnnouncementList())
                     types += (types.empty() ? "" : ", ") + announcement->Type;
                 return types.empty() ? "none" : types;
             }),
             [this](const Sandbox::Account& account) {
                 return Accounts().Happened(Sandbox::GiftTakenKey(WelcomeEvent, account.Uid))
                            ? "none"
                            : AnnouncementFactory::WelcomeToNovum;
             }},
            {"products", Of<ProductsData>([](const ProductsData& products) {
                 // The offer walls' entries are the client's own, beside the catalogue.
                 const auto count = [](const std::vector<ProductItem>& items) {
                     return std::ranges::count_if(items, [](const ProductItem& item) {
                         return item.Id != ProductsData::ChipOfferWallProductId &&
                                item.Id != ProductsData::TicketOfferWallProductId;
                     });
                 };
                 return Text(count(products.Chips), "chip packages", count(products.Tickets), "ticket packages");
             }),
             // The sandbox's catalogue.
             [](const Sandbox::Account&) { return Text(5, "chip packages", 2, "ticket packages"); }, false},
            {"partners", Of<IPartnerService>([](const IPartnerService& partners) {
                 const auto fizzo = partners.GetPartner(PartnerType::Fizzo);
                 return Text(fizzo ? fizzo->Amount : 0, partners.IsShowFriendGiftChipActive());
             }),
             [](const Sandbox::Account&) { return Text(10'000, true); }, false},
            {"user features", Of<IUserFeatureService>([](const IUserFeatureService& features) {
                 return Text(features.IsReady(), features.GetDailyBonusExtraChipOffer().has_value());
             }),
             [](const Sandbox::Account&) { return Text(true, true); }, false},
            {"race", Of<IVedozoService>([](const IVedozoService& race) {
                 return Text(race.IsVedozoActive(), race.RemainingTime() > 0);
             }),
             [](const Sandbox::Account&) { return Text(true, true); }, false},
            {"time bonus", Of<ITimeBonusManager>([](const ITimeBonusManager& manager) {
                 const auto* chest = dynamic_cast<const TimeBonusManager*>(&manager);
                 if (!chest)
                     return std::string("another manager");
                 const auto& model = chest->Model();
                 return Text(model.Reward, model.PrizeList.size(), model.IsCoolDown);
             }),
             [](const Sandbox::Account&) { return Text(100, 3, false); }, false},
            {"rooms", Of<IRoomsService>([](const IRoomsService& rooms) {
                 std::vector<std::int64_t> ids;
                 for (const auto kind :
                      {MenuItemType::ClassicRooms, MenuItemType::SpecialRooms, MenuItemType::ContinuousPlay})
                     for (const auto& room : rooms.GetRooms(kind))
                         ids.push_back(room->Id);
                 return Ids(ids);
             }),
             [this](const Sandbox::Account&) {
                 std::vector<std::int64_t> ids;
                 for (const auto& room : GameServer().Lobby().Rooms())
                     ids.push_back(room.Id);
                 return Ids(ids);
             },
             false},
            {"joinable rooms", Of<IRoomsService>([](const IRoomsService& rooms) {
                 std::vector<std::int64_t> ids;
                 for (const auto kind : {MenuItemType::ClassicRooms, MenuItemType::SpecialRooms})
                     for (const auto& room : rooms.GetJoinableRooms(kind))
                         ids.push_back(room->Id);
                 return Ids(ids);
             }),
             [this](const Sandbox::Account& account) {
                 // As the server judged them at sign-in, by the chips and the level then.
                 const auto& lobby = GameServer().Lobby();
                 std::vector<std::int64_t> ids;
                 for (const auto& room : lobby.Rooms())
                     if (lobby.RoomJson(room, account.Chips, Sandbox::ProgressOf(account.TotalExperience).Level)
                             .value("canJoin", false))
                         ids.push_back(room.Id);
                 return Ids(ids);
             }},
            {"room cards", Of<IRoomsService>([](const IRoomsService& rooms) {
                 std::vector<std::int64_t> ids;
                 for (const auto& card : rooms.GetRoomCards().value_or(RoomCardList()))
                     ids.push_back(static_cast<std::int64_t>(card->CardId));
                 return Ids(ids);
             }),
             [this](const Sandbox::Account&) {
                 // The server's cards: classic, plus, the race unless it is closed, the timed mode while it is open,
                 // watch-and-play and continuous play.
                 std::vector<std::int64_t> cards{1, 2};
                 if (GameServer().Options().Race.Schedule != "closed")
                     cards.push_back(3);
                 if (GameServer().Options().VuredOpen)
                     cards.push_back(4);
                 cards.insert(cards.end(), {5, 6});
                 return Ids(cards);
             },
             false},
            {"campaign buttons", Of<ICampaignService>([](const ICampaignService& campaigns) {
                 std::vector<std::string> proxies;
                 for (const auto& proxy : campaigns.GetProxies())
                     proxies.push_back(Runtime::EnumName(proxy.Id) +
                                       (proxy.ExpireTime == Runtime::DateTime::MinValue() ? " ready" : ""));
                 std::ranges::sort(proxies);
                 std::string text;
                 for (const auto& proxy : proxies)
                     text += (text.empty() ? "" : ", ") + proxy;
                 return text;
             }),
             [this](const Sandbox::Account& account) {
                 // The day's campaign runs when the sandbox sells it; the daily bonus shows ready, or with the time
                 // until it is.
                 const bool ready =
                     account.DailyBonusClaimedAt == 0 ||
                     Now().ToUnixMilliseconds() - account.DailyBonusClaimedAt >= DailyBonusInterval.WholeMilliseconds();
                 return std::string(WebApi().Options().AutoCampaign ? "AutoCampaign, " : "") + "DailyBonusCampaign" +
                        (ready ? " ready" : "");
             }},
            {"session", Of<ISessionService>([](const ISessionService& session) {
                 return Runtime::EnumName(session.LastLoginType());
             }),
             [](const Sandbox::Account&) { return Runtime::EnumName(LoginType::Guest); }, false},
            {"Vured", Of<VuredModel>([](const VuredModel& vured) { return Text(vured.Commission()); }),
             [](const Sandbox::Account&) { return Text(10); }, false},
            {"experiments", Of<OptimizationServiceBase>([](const OptimizationServiceBase& experiments) {
                 return Text(experiments.AreExperimentsReady());
             }),
             [](const Sandbox::Account&) { return Text(true); }, false},
        };
    }

    /// Reports each model that still shows what it showed for the account `before`.
    void ExpectModelsForget(const Sandbox::Account& before, const char* when)
    {
        const auto services = Services();
        ASSERT_TRUE(services) << "the composition root cannot be reached";
        for (const auto& check : ModelChecks()) {
            // What an empty model or a blank account shows as well carries nothing of the first account.
            const auto held = check.Held(before);
            if (check.TellsAccountsApart && held != "none" && held != check.Held(Sandbox::Account{}) &&
                held != check.Forgotten && check.Seen(*services) == held)
                ADD_FAILURE() << when << ": " << check.Model << " still shows the first account's \"" << held << "\"";
        }
    }

    /// From the main screen: out through the settings of the table list, until the login screen shows.
    void SignOut()
    {
        EnterTableList();
        Tap("settingsButton");
        Tap("logoutButton");
        ASSERT_TRUE(WaitUntil([&] { return Shown("guestButton") != nullptr; })) << Keep("signedout");
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));
    }

    /// From the login screen: in as the guest of the installation the app knows, until the main screen shows.
    void SignInAsGuestAgain(std::int64_t expected)
    {
        Tap("guestButton");
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; })) << Keep("guest-again");
        ASSERT_EQ(PlayerUid(), expected) << "the sign-in did not use the installation's id";
        ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main-again");
    }

    /// Waits until every model holds what the sandbox holds for the account `uid`, then reports each that does not.
    void ExpectModelsHold(std::int64_t uid, const char* when)
    {
        const auto services = Services();
        ASSERT_TRUE(services) << "the composition root cannot be reached";
        const auto checks = ModelChecks();
        const auto mismatches = [&] {
            std::vector<std::string> found;
            const auto account = Accounts().Find(uid);
            for (const auto& check : checks) {
                const auto seen = check.Seen(*services);
                const auto held = account ? check.Held(*account) : "no account";
                if (seen != held)
                    found.push_back(
                        Text(check.Model, "shows", "\"" + seen + "\"", "where the sandbox holds", "\"" + held + "\""));
            }
            return found;
        };
        WaitUntil([&] { return mismatches().empty(); }, Runtime::TimeSpan::FromSeconds(20));
        for (const auto& mismatch : mismatches())
            ADD_FAILURE() << when << ": " << mismatch;
    }
};

TEST_F(AccountJourney, AfterASignOutAnotherGuestSeesOnlyHisOwnAccountInTheModels)
{
    // The second guest's account differs from a new one in every figure the models show.
    const auto second = Accounts().SignIn(Sandbox::AccountKind::Guest, SecondDevice).Account;
    const auto buddy = Accounts().SignIn(Sandbox::AccountKind::Guest, FriendDevice).Account;
    ASSERT_TRUE(Accounts().MakeFriends(second.Uid, buddy.Uid));
    const auto nowMs = Now().ToUnixMilliseconds();
    ASSERT_TRUE(Accounts().Update(second.Uid, [&](Sandbox::Account& account) {
        account.Name = "Ikinci Misafir";
        account.Chips = 777'777;
        account.Tickets = 12;
        account.VipPoints = 250;
        account.TotalExperience = 4'000;
        account.GameCount = 31;
        // Ready again, where a newcomer's first bonus is still a day away.
        account.DailyBonusClaimedAt = nowMs - Runtime::TimeSpan::FromHours(30).WholeMilliseconds();
        account.DailyBonusStreak = 3;
        account.LastSpinId = 4;
        account.FreeSpinAt = nowMs;
        account.UnclaimedSpins = {{.Id = 4, .Type = 1, .Segment = 0, .WinningIndex = 2}};
        account.RewardLadderStartedAt = nowMs;
        account.RewardStage = 2;
        account.RewardStep = 3;
    }));

    // Everything the first session makes, from the first screen until the second sign-in starts.
    SessionObjects firstSession;
    WatchFrames([&] {
        if (const auto game = RunningGame())
            firstSession.TakeFrom(*game);
    });
    // Newcomers are welcomed with a gift, which the second guest took long ago.
    WebApi().AddGiftLinkEvent({.EventId = std::string(WelcomeEvent), .Token = "journey", .Prize = 2'500, .Count = 10});
    ASSERT_TRUE(Accounts().FirstTime(Sandbox::GiftTakenKey(WelcomeEvent, second.Uid)));

    SignInAsNewGuest();
    const auto first = PlayerUid();
    ASSERT_NE(first, second.Uid);
    const auto services = Services();
    ASSERT_TRUE(services) << "the composition root cannot be reached";
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("first-main");
    ExpectModelsHold(first, "after the first sign-in");
    {
        // Only a check whose two accounts differ can catch a leftover of the first one.
        const auto firstAccount = *Accounts().Find(first);
        const auto secondAccount = *Accounts().Find(second.Uid);
        for (const auto& check : ModelChecks())
            if (check.TellsAccountsApart)
                EXPECT_NE(check.Held(firstAccount), check.Held(secondAccount))
                    << check.Model << " does not tell the journey's accounts apart";
    }

    // The welcome gift, taken, leaves the announcements and pays into the account.
    Tap("claimButton");
    const auto announcements = services->Get<Announcements>();
    EXPECT_TRUE(WaitUntil([&] {
        return announcements->AnnouncementList().empty() &&
               Accounts().Happened(Sandbox::GiftTakenKey(WelcomeEvent, first));
    })) << Keep("welcome");
    EXPECT_TRUE(WaitUntil([&] { return services->Get<UserModel>()->Chips() == Accounts().Find(first)->Chips; }));

    // Requests whose replies the server loses are still pending when the player signs out.
    const auto requests = RequestsWithLostReplies(buddy.Uid);
    for (const auto& request : requests)
        EXPECT_FALSE(request.Ended()) << "the " << request.What << " request ended although its reply was lost";

    const auto firstAccount = *Accounts().Find(first);
    SignOut();
    // Before any later sign-in could answer them (its reply carries the friend list, for one).
    for (const auto& request : requests)
        EXPECT_TRUE(!request.EndsWithTheSession || request.Ended())
            << "the first session's " << request.What << " request still hangs after the sign-out";
    // Another installation's id, as a second player on this device would have, read as the login screen reads it.
    services->Get<IPrefs>()->SetString(Constants::PrefKeyCachedDeviceId, std::string(SecondDevice));
    services->Get<IDeviceIdFetcherService>()->FetchDeviceId();

    // With every fetch of the web API failing, no model may fall back on what it held for the first player.
    for (const auto* path : FetchedAtSignIn)
        WebApi().Script(path, Sandbox::HttpReply::Text("unavailable", 503));
    WatchFrames({});
    SignInAsGuestAgain(second.Uid);
    ASSERT_EQ(Services(), services) << "the composition root was built anew";
    Wait(Runtime::TimeSpan::FromSeconds(2));
    ExpectModelsForget(firstAccount, "after signing in as another guest while the web API fails");
    EXPECT_FALSE(services->Get<IFriendsManager>()->IsMyFriend(first));

    WebApi().ClearScripts();
    SignOut();
    SignInAsGuestAgain(second.Uid);
    ExpectModelsHold(second.Uid, "after signing in as another guest");

    // The first session's requests have ended, and the same requests are sent again and answered.
    EXPECT_TRUE(WaitUntil(
        [&] { return std::ranges::all_of(requests, [](const PendingRequest& request) { return request.Ended(); }); }));
    for (const auto& request : requests)
        EXPECT_TRUE(request.Ended()) << "the first session's " << request.What << " request still hangs";
    for (const auto& request : RequestsAnswered(buddy.Uid))
        EXPECT_TRUE(request.Sent && request.Ended())
            << "a new " << request.What << " request was " << (request.Sent ? "never answered" : "not sent");

    // The first session's flow, contexts and controllers are gone once the others have settled.
    Wait(Runtime::TimeSpan::FromSeconds(5));
    EXPECT_GT(firstSession.Count(), 10u) << "the first session was hardly watched";
    for (const auto& type : firstSession.Alive())
        ADD_FAILURE() << "the first session's " << type << " is still alive after the later sign-ins";
}
