#pragma once

#include "sandbox/State/State.h"
#include "sandbox/Web/HttpExchange.h"
#include "sandbox/Web/RequestLog.h"
#include "sandbox/Web/Router.h"

#include "Runtime/TimeSpan.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Sandbox {

struct GameServerAddress
{
    std::string Host;
    int Port = 0;
    bool Tls = false;
};

/// Offers that appear on demand: the special offer of three packages beside the store's own, the chip offer for
/// every balance, a personal gift of chips with the login (taken once), and the offer wall's promotion of a currency
/// ("chip" or "ticket") with its multiplier.
struct OfferOptions
{
    bool SpecialOffer = false;
    bool ChipOfferForEveryone = false;
    std::int64_t PersonalGift = 0;
    std::string WallPromotionCurrency;
    int WallPromotionMultiplier = 1;
};

struct GameWebOptions
{
    /// Shared with the client, which hashes its device id with it.
    std::string LoginHashSalt;
    /// Shared with the client, which signs its payment-information request with it.
    std::string PaymentInfoSalt;
    /// Shared with the client, which signs the gifts it collects by link with it.
    std::string GiftLinkSalt;
    /// Shared with the client, which signs the partner codes it redeems with it.
    std::string PartnerSalt;
    /// Shared with the client, which signs its feedback and its reports of players with them.
    std::string FeedbackSalt;
    std::string ReportSalt;
    /// The gift-link event that the announcements offer as the welcome gift; none when empty.
    std::string WelcomeEventId;
    /// The last segment of the sign-in funnel collector's path; empty turns the collector off.
    std::string FunnelToken;
    /// The key with which the social network's stand-in signs the access tokens it hands out.
    std::string SocialTokenKey;
    /// A build above the client's that the pre-login check announces; 0 announces none.
    int AnnouncedBuild = 0;
    bool ForcedUpdate = false;
    std::string StoreUrl = "market://details?id=com.quadrel.tarvo";
    bool SocialNetworkReachable = true;
    /// Whether the web login offers the e-mail linking, which a player without a linked address is asked for once a
    /// week.
    bool LinkingEmailOffered = true;
    std::int64_t MakerAppId = 1;
    /// The maker's support page, privacy site and privacy portal that the web login names. The privacy site's page
    /// paths are appended by the client ("app/..."), so it ends with a slash. Empty names the maker server's own
    /// pages, which answer these addresses, once `SetMakerBaseUrl` has told where it listens.
    std::string SupportUrl;
    std::string PrivacyUrl;
    std::string PinUrl;
    /// The privacy status that every web login reports: 0 none, 2 suspended, 1 or 3 a deletion under way.
    int PrivacyStatus = 0;
    /// The campaign that runs by itself is on sale, and its popup greets the player in the lobby.
    bool AutoCampaign = true;
    /// The offers that the command line switches on.
    OfferOptions Offers;
    /// Rewards on demand. A new account's first daily bonus, free spin and super wheels wait for
    /// `NewAccountRewardsWait` after the account; every sign-in finds the daily bonus ready;
    /// the daily bonus's extra-chip offer is on sale; every sign-in finds a free spin of the free wheel waiting; the
    /// spins sold pay double.
    bool RewardsWaitForNewAccounts = false;
    bool DailyBonusReadyAtSignIn = false;
    bool BonusChipOfferOnSale = false;
    bool SpinWaitingAtSignIn = false;
    bool DoubleSpins = false;
};

/// A gift that a link hands out to the first `Count` players who follow it, each once.
struct GiftLinkEvent
{
    std::string EventId;
    std::string Token;
    std::int64_t Prize = 0;
    int Count = 0;
    /// Who took it in this run; the state remembers who took it in any.
    std::vector<std::int64_t> TakenBy;
};

/// What the state remembers of the personal gift that a player took.
std::string PersonalGiftKey(std::int64_t uid);

/// What the state remembers of a gift by link that a player took, so that no restart pays it again.
std::string GiftTakenKey(std::string_view eventId, std::int64_t uid);

/// Slots of every wheel, numbered from 0.
inline constexpr int WheelSlotCount = 15;
/// The slot that a spin sold now wins, drawn by the wheels' table of chances from `random`.
int WinningSlotOf(std::uint64_t random);
/// The position of the super wheel that a store product sells, or -1.
int SuperWheelSegmentOf(std::string_view productId);
/// The VIP points of the store product of the super wheel at that position.
std::int64_t WheelVipPointsOf(int segment);
/// How long after a free spin the next one is offered.
inline constexpr auto FreeSpinInterval = Runtime::TimeSpan::FromHours(4);
/// How long a new account waits for its rewards when the rewards wait for new accounts.
inline constexpr auto NewAccountRewardsWait = Runtime::TimeSpan::FromDays(30);
/// How long a bought extra-chip offer multiplies the daily bonus.
inline constexpr auto BonusChipOfferDuration = Runtime::TimeSpan::FromDays(7);
/// The store package of the super wheels.
Platform::JsonValue WheelProducts();

/// A product that the store sells, with its price in US dollars as the catalogue quotes it ("4.99").
struct StorePrice
{
    std::string ProductId;
    std::string Usd;
    /// What a store's sheet calls the product: "20,000 Chips", "10 Tickets".
    std::string Title;
};
/// Every product of the catalogue, the super wheels' spins included, for a stand-in store that must price them.
std::vector<StorePrice> StorePrices();
/// The super wheels' spins, for a stand-in store that must price them.
std::vector<StorePrice> WheelStorePrices();

/// The access token that the social network's stand-in gives the user with that social id.
std::string SocialAccessToken(std::string_view key, std::string_view socialUid);

/// The game's own web API: sign-in, the fetches after it and the operations of the features, answered from the shared
/// state. Every request but the sign-in's and what a browser or an uploader opens must carry a web token that this
/// server issued. It records what it received, and a test can make any path answer what it likes.
class GameWebApi
{
public:
    GameWebApi(State& state, GameWebOptions options);

    HttpReply Handle(HttpRequest& request);

    /// The address under which clients reach this server, for the upload addresses that it hands out.
    void SetBaseUrl(std::string baseUrl);
    /// The address of the maker's server, ending with "/", whose pages the web login names where the options do not.
    void SetMakerBaseUrl(std::string baseUrl);

    /// The game servers that a web login sends the client to.
    void SetGameServers(std::vector<GameServerAddress> servers);
    std::vector<GameServerAddress> GameServers() const;

    /// From now on the path answers this, whatever it is asked; for failures that the state never produces.
    void Script(std::string path, HttpReply reply);
    void ClearScripts();
    /// Whether the next pre-logins report the social network as reachable.
    void SetSocialNetworkReachable(bool reachable) { _socialNetworkReachable = reachable; }
    /// Whether the next web logins offer the e-mail linking.
    void SetLinkingEmailOffered(bool offered) { _linkingEmailOffered = offered; }
    /// Opens a gift that links with that event id and token collect.
    void AddGiftLinkEvent(GiftLinkEvent event);
    /// Switches offers on or off from now on, as the command line does at start; for tests, before the sign-in
    /// that reads them.
    void SetOffers(OfferOptions offers, bool autoCampaign)
    {
        _options.Offers = std::move(offers);
        _options.AutoCampaign = autoCampaign;
    }

    RequestLog& Received() { return _received; }
    const GameWebOptions& Options() const { return _options; }
    /// Puts the daily bonus's extra-chip offer on sale or takes it off, while the servers run.
    void SetBonusChipOfferOnSale(bool onSale);
    /// Sets the rewards up that the options make appear at a sign-in.
    void PrepareRewardsAtSignIn(std::int64_t uid, bool isNewAccount);
    State& Accounts() { return _state; }

private:
    void AddSignInRoutes();
    void AddPlayerRoutes();
    void AddStoreRoutes();
    void AddWheelRoutes();
    void AddRewardRoutes();
    void AddSocialRoutes();
    void AddAccountRoutes();
    /// The account that has verified this address.
    std::optional<Account> OwnerOfEmail(std::string_view email) const;
    /// Proves that this server offered the player a free spin at that moment.
    std::string FreeSpinToken(std::int64_t uid, std::int64_t timestamp) const;

    State& _state;
    GameWebOptions _options;
    std::atomic<bool> _socialNetworkReachable;
    std::atomic<bool> _linkingEmailOffered;
    /// Signs the offers of free spins; new for every run, as the offers are.
    std::string _wheelKey;
    Router _router;
    RequestLog _received;
    mutable std::mutex _mutex;
    std::vector<GameServerAddress> _servers;
    std::map<std::string, HttpReply, std::less<>> _scripts;
    std::map<std::string, GiftLinkEvent, std::less<>> _giftLinks;
    std::string _baseUrl;
    std::string _makerBaseUrl;
    /// Feedback per user id and day, against flooding.
    std::map<std::pair<std::string, std::int64_t>, int> _feedbacks;
    /// Upload ids that feedback replies handed out.
    std::set<std::string, std::less<>> _uploads;
};

} // namespace Sandbox
