// The social requests of the game's web API: announcements of gifts, chip gifts between friends, gifts by link,
// invitations and partner codes.
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/GameWebJson.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Runtime/TimeSpan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace Sandbox {
namespace {

// Used both for the amount announced by the status request and for the amount credited on
// collecting, so the two can't drift apart.
constexpr std::int64_t ChipsPerFriendGift = 1'000;
// Limits sending and collecting separately: a player may send 20 gifts and also collect 20 on the
// same day.
constexpr int FriendGiftsPerDay = 20;
constexpr std::int64_t InvitationReward = 1'000;
constexpr std::int64_t FizzoRewardChips = 10'000;
constexpr std::int64_t VelmoraRewardTickets = 5;
/// How far the time inside a typed partner code's hash may lie from ours; the request does not say it.
constexpr Runtime::TimeSpan PartnerClockSlack = Runtime::TimeSpan::FromMinutes(5);

// Outcomes of a gift by link, as the client knows them.
constexpr int GiftLinkSuccess = 1;
// Also the answer when the event is unknown or the link's token doesn't match it, not only when a
// gift has run out of time.
constexpr int GiftLinkExpired = 104;
constexpr int GiftLinkAlreadyTaken = 105;
constexpr int GiftLinkNoneLeft = 106;

// Refusals of a partner code, as the client knows them.
constexpr int FizzoRedeemed = 704;
constexpr int FizzoInvalid = 705;
constexpr int VelmoraInvalid = 703;

// Numbers the days since the Unix epoch, with the change at midnight UTC: 1'700'000'000'000 ms
// gives day 19'675. Only equality of two such numbers matters to the callers.
std::int64_t DayOf(std::int64_t unixMs)
{
    return unixMs / (24 * 3'600'000LL);
}

/// The user ids of a list parameter: "12" or "12,13".
std::vector<std::int64_t> UidList(std::string_view text)
{
    // Items that are not whole positive numbers are dropped without failing the request:
    // "12,,x,-3,13" gives 12 and 13. Spaces are not trimmed, so "12, 13" gives only 12. Duplicates
    // are kept, and the callers have to cope with them.
    std::vector<std::int64_t> uids;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto item = text.substr(0, comma);
        std::int64_t uid = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), uid);
        if (error == std::errc() && end == item.data() + item.size() && uid > 0)
            uids.push_back(uid);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return uids;
}

/// Starts the day's counts afresh when the day has changed.
void TurnDay(Account& account, std::int64_t today)
{
    // Must run inside the same Update as any reading or changing of the day's counts, or
    // yesterday's numbers would count against today's limit. FriendGiftsFrom is left alone on
    // purpose of the rule that waiting gifts carry over to later days.
    if (account.FriendGiftDay == today)
        return;
    account.FriendGiftDay = today;
    account.FriendGiftsSentTo.clear();
    account.FriendGiftsCollected = 0;
}

bool Contains(const std::vector<std::int64_t>& list, std::int64_t uid)
{
    return std::find(list.begin(), list.end(), uid) != list.end();
}

// Checks the form only, 8 to 16 letters or digits; whether the code was used is settled
// separately. The lambda takes unsigned char because isalnum is undefined for negative char
// values, which bytes outside ASCII can be.
bool IsPlausibleCode(std::string_view code)
{
    return code.size() >= 8 && code.size() <= 16 &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); });
}

} // namespace

// Names the lasting record that a player took an event's gift, for example "gift:spring:42" for
// player 42. The announcement and the collecting request must build the same key, and the prefix
// keeps it apart from the "invited:", "code:" and "order:" records kept in the same state.
std::string GiftTakenKey(std::string_view eventId, std::int64_t uid)
{
    return "gift:" + std::string(eventId) + ":" + std::to_string(uid);
}

void GameWebApi::AddGiftLinkEvent(GiftLinkEvent event)
{
    // Handlers read and change _giftLinks under this same mutex. Adding an event under an existing
    // id replaces its token, prize, count and list of takers, but the per-player records in the
    // state remain, so those who took the gift still count as having taken it.
    std::lock_guard lock(_mutex);
    _giftLinks.insert_or_assign(event.EventId, std::move(event));
}

void GameWebApi::AddSocialRoutes()
{
    // The welcome gift is announced to every player who has not taken it yet.
    _router.Add("GET", "announcement", [this](HttpRequest& request, const RouteValues&) {
        JsonArray announcements;
        // Held until the reply is built, because the iterator and the event's fields are read from
        // the shared map. The announcement needs all three: the event exists, this player hasn't
        // taken it, and fewer than Count players have.
        std::lock_guard lock(_mutex);
        if (const auto welcome = _giftLinks.find(_options.WelcomeEventId);
            welcome != _giftLinks.end() && !_state.Happened(GiftTakenKey(welcome->first, request.Uid)) &&
            static_cast<int>(welcome->second.TakenBy.size()) < welcome->second.Count)
            announcements.push_back(JsonObject{
                {"type", "WELCOME_TO_NOVUM"},
                {"messages", JsonObject{{"tr", "Quadrel'e hoş geldin! Hediyen seni bekliyor."},
                                        {"en", "Welcome to Quadrel! Your gift is waiting."}}},
                {"eventId", welcome->second.EventId},
                {"token", welcome->second.Token},
                {"rewardAmount", welcome->second.Prize},
            });
        return HttpReply::Json(JsonObject{{"announcements", std::move(announcements)}});
    });

    _router.Add("GET", "gift/friend_gift_chip/status", [this](HttpRequest& request, const RouteValues&) {
        const auto today = DayOf(_state.Clock().UtcNow().ToUnixMilliseconds());
        // The day is turned and stored first, then the account is read again. Otherwise the first
        // status request of a new day would still show yesterday's sent list and used-up counts.
        _state.Update(request.Uid, [&](Account& account) { TurnDay(account, today); });
        const auto account = *_state.Find(request.Uid);
        JsonArray sent, waiting;
        for (auto uid : account.FriendGiftsSentTo)
            sent.emplace_back(uid);
        for (auto uid : account.FriendGiftsFrom)
            waiting.emplace_back(uid);
        return HttpReply::Json(JsonObject{
            {"remaining_send_count", FriendGiftsPerDay - static_cast<int>(account.FriendGiftsSentTo.size())},
            {"remaining_collect_count", FriendGiftsPerDay - account.FriendGiftsCollected},
            {"not_available_uid_list_to_send", std::move(sent)},
            {"collect_chip_from_list", std::move(waiting)},
            {"chips_to_send_per_friend", ChipsPerFriendGift},
            {"collectable_chips_per_friend", ChipsPerFriendGift},
        });
    });

    _router.Add("POST", "gift/friend_gift_chip/send", [this](HttpRequest& request, const RouteValues&) {
        const auto today = DayOf(_state.Clock().UtcNow().ToUnixMilliseconds());
        // This copy serves only to look up friends. The counts are read afresh inside each Update
        // below, since they change with every gift in the list.
        const auto sender = *_state.Find(request.Uid);
        int sent = 0;
        for (auto friendUid : UidList(request.Parameter("send_to_list").value_or(""))) {
            if (!Contains(sender.Friends, friendUid))
                continue;
            bool allowed = false;
            // Tests and records the gift in one step. A friend named twice, as in "12,12", is
            // found in the list the second time and gets nothing more, and the 21st friend of the
            // day is turned down.
            _state.Update(request.Uid, [&](Account& account) {
                TurnDay(account, today);
                allowed = !Contains(account.FriendGiftsSentTo, friendUid) &&
                          static_cast<int>(account.FriendGiftsSentTo.size()) < FriendGiftsPerDay;
                if (allowed)
                    account.FriendGiftsSentTo.push_back(friendUid);
            });
            // The gift is stored as the sender's id in the friend's waiting list, and no chips
            // move until the friend collects. An id that is already waiting is not added again, so
            // uncollected gifts from one sender do not pile up.
            if (allowed && _state.Update(friendUid, [&](Account& account) {
                    if (!Contains(account.FriendGiftsFrom, request.Uid))
                        account.FriendGiftsFrom.push_back(request.Uid);
                }))
                ++sent;
        }
        // One delivered gift is enough for status 1; friends that were skipped are not reported
        // one by one.
        return HttpReply::Json(JsonObject{{"status", sent > 0 ? 1 : 0}});
    });

    _router.Add("POST", "gift/friend_gift_chip/collect", [this](HttpRequest& request, const RouteValues&) {
        const auto today = DayOf(_state.Clock().UtcNow().ToUnixMilliseconds());
        const auto senders = UidList(request.Parameter("receive_from_list").value_or(""));
        std::int64_t credited = 0;
        _state.Update(request.Uid, [&](Account& account) {
            TurnDay(account, today);
            for (auto sender : senders) {
                // Only senders who are really waiting count, whatever the client lists. Gifts
                // beyond the daily limit are skipped but stay in the waiting list, so they can be
                // collected on another day.
                if (!Contains(account.FriendGiftsFrom, sender) || account.FriendGiftsCollected >= FriendGiftsPerDay)
                    continue;
                // Removing the sender before going on is what makes a repeated id harmless: "7,7"
                // credits 1'000 chips, not 2'000.
                std::erase(account.FriendGiftsFrom, sender);
                ++account.FriendGiftsCollected;
                credited += ChipsPerFriendGift;
            }
            account.Chips += credited;
        });
        return HttpReply::Json(JsonObject{{"status", credited > 0 ? 1 : 0}, {"chip", credited}});
    });

    _router.Add("POST", "gift/by_link/collect", [this](HttpRequest& request, const RouteValues&) {
        const auto uid = request.Parameter("uid").value_or("");
        const auto eventId = request.Parameter("eventId").value_or("");
        auto outcome = [](int code, std::string error, std::int64_t prize, int users, int won) {
            return HttpReply::Json(JsonObject{{"errorCode", code},
                                              {"error", std::move(error)},
                                              {"prize", prize},
                                              {"userCount", users},
                                              {"won", won}});
        };
        // The hash ties the link to one player and one event. The uid must also be that of the
        // signed-in player, so a hash made for another player's id does not serve here.
        const auto expected = Platform::ToHex(Platform::Md5(_options.GiftLinkSalt + uid + eventId));
        if (uid != std::to_string(request.Uid) || !SameSecret(expected, request.Parameter("hash").value_or("")))
            return outcome(0, "The link's hash does not match", 0, 0, 0);
        // Held from the lookup to the last change, so two requests can't both see the last free
        // place and take it. It also keeps the reference to the event valid.
        std::lock_guard lock(_mutex);
        const auto found = _giftLinks.find(eventId);
        if (found == _giftLinks.end() || !SameSecret(found->second.Token, request.Parameter("token").value_or("")))
            return outcome(GiftLinkExpired, "No such gift", 0, 0, 0);
        auto& event = found->second;
        const auto users = static_cast<int>(event.TakenBy.size());
        // Checked before the count, so a player who already has the gift is told so even after the
        // last one has gone.
        if (_state.Happened(GiftTakenKey(eventId, request.Uid)))
            return outcome(GiftLinkAlreadyTaken, "Already taken", 0, users, 0);
        if (users >= event.Count)
            return outcome(GiftLinkNoneLeft, "No gifts left", 0, users, 0);
        // The result can be ignored because the check above has just found no record and _mutex is
        // still held. The record must be made along with the entry in TakenBy: the first stops
        // this player, the second uses up one of Count.
        _state.FirstTime(GiftTakenKey(eventId, request.Uid));
        event.TakenBy.push_back(request.Uid);
        _state.AddChips(request.Uid, event.Prize);
        return outcome(GiftLinkSuccess, "", event.Prize, users + 1, 1);
    });

    _router.Add("POST", "invitation", [this](HttpRequest& request, const RouteValues&) {
        // A missing or malformed inviter becomes 0 and goes through the same lookup as any other
        // id. The inviter is checked before the invitation is recorded, so a mistyped id doesn't
        // use up the player's single invitation.
        const auto inviter = IntegerParameter(request, "inviter_vyid").value_or(0);
        if (inviter == request.Uid || !_state.Find(inviter))
            return HttpReply::Json(JsonObject{{"error", "No such inviter"}, {"award", 0}});
        // Each player can be the invitee of one invitation only.
        if (!_state.FirstTime("invited:" + std::to_string(request.Uid)))
            return HttpReply::Json(JsonObject{{"error", "Already invited"}, {"award", 0}});
        // The chips go to the inviter, not to the player who sends this request; the award in the
        // reply states that same amount.
        _state.AddChips(inviter, InvitationReward);
        return HttpReply::Json(JsonObject{{"error", ""}, {"award", InvitationReward}});
    });

    // The listed target_url values must match the redeem routes registered at the end of this
    // function, and the amounts use the constants that redeeming credits.
    _router.Add("GET", "partner/channels", [](HttpRequest&, const RouteValues&) {
        return HttpReply::Json(JsonObject{
            {"partners", JsonArray{JsonObject{{"partner", "Fizzo"},
                                              {"target_url", "partner/fizzo/redeem"},
                                              {"type", "chip"},
                                              {"amount", FizzoRewardChips},
                                              {"isShown", true}},
                                   JsonObject{{"partner", "Velmora"},
                                              {"target_url", "partner/velmora/redeem"},
                                              {"type", "ticket"},
                                              {"amount", VelmoraRewardTickets},
                                              {"isShown", true}}}},
            {"show_friend_gift_chip_page", true},
        });
    });

    // Makes the handler for either partner. The inner lambda copies isFizzo and this, so it stays
    // usable after this function returns. Both partners read the code from the same parameter,
    // fizzo_ticket.
    auto redeem = [this](bool isFizzo) {
        return [this, isFizzo](HttpRequest& request, const RouteValues&) {
            auto refuse = [](int code, std::string message) {
                return HttpReply::Json(
                    JsonObject{{"status", 0}, {"message", std::move(message)}, {"error_code", code}});
            };
            const auto uid = std::to_string(request.Uid);
            const auto hash = request.Parameter("hash").value_or("");
            const auto now = _state.Clock().UtcNow().ToUnixSeconds();
            const std::int64_t slack = PartnerClockSlack.WholeSeconds();
            // A code from a link says its time; a typed one does not, so nearby seconds are tried.
            bool signedRight = false;
            // A timestamp that isn't a whole number is treated like a missing one. A readable one
            // must lie within 300 seconds of the server's clock and be the very second that was
            // hashed.
            if (const auto stamp = IntegerParameter(request, "timestamp")) {
                signedRight =
                    std::abs(*stamp - now) <= slack &&
                    SameSecret(Platform::ToHex(Platform::Md5(uid + std::to_string(*stamp) + _options.PartnerSalt)),
                               hash);
            } else {
                // Tries the seconds from 300 before to 300 after now, at most 601 hashes, and
                // stops at the first match. Widening the slack makes each wrong code cost more
                // work.
                for (auto t = now - slack; t <= now + slack && !signedRight; ++t)
                    signedRight = SameSecret(
                        Platform::ToHex(Platform::Md5(uid + std::to_string(t) + _options.PartnerSalt)), hash);
            }
            const auto code = request.Parameter("fizzo_ticket").value_or("");
            if (!signedRight || !IsPlausibleCode(code))
                return refuse(isFizzo ? FizzoInvalid : VelmoraInvalid, "The code is not valid");
            // Comes after the hash and form checks, so a failed attempt doesn't use the code up.
            // The key holds neither player nor partner: once anyone has redeemed a code, it is
            // spent for all players and on both routes.
            if (!_state.FirstTime("code:" + code))
                return refuse(isFizzo ? FizzoRedeemed : VelmoraInvalid, "The code was used already");
            if (isFizzo)
                _state.AddChips(request.Uid, FizzoRewardChips);
            else
                _state.AddTickets(request.Uid, VelmoraRewardTickets);
            return HttpReply::Json(
                JsonObject{{"status", 1}, {"message", "Your reward is on its way"}, {"error_code", 0}});
        };
    };
    _router.Add("POST", "partner/fizzo/redeem", redeem(true));
    _router.Add("POST", "partner/velmora/redeem", redeem(false));
}

} // namespace Sandbox
