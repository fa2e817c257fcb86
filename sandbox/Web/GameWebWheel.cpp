// The fortune wheel of the game's web API: the catalogue, the player's spins, buying and claiming them.
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/GameWebJson.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <array>

namespace Sandbox {
namespace {

// Both the catalogue and the player's wheel reply send this same value, so the two always agree.
constexpr const char* WheelChecksum = "sandbox-wheel-1";
// The wheel/user route cuts time into periods of this length and sends the current one's start and
// end.
constexpr auto SuperWheelPeriod = Runtime::TimeSpan::FromDays(7);

// Wire values of the wheel's enumerations.
constexpr int WheelFree = 0;
constexpr int WheelSuper = 1;
constexpr int PrizeChip = 0;
constexpr int PrizeTicket = 1;
constexpr int PriceAd = 0;
constexpr int PriceTicket = 1;
constexpr int PriceInApp = 2;

// One row of the catalogue. The price in dollars is kept as text because the store price list and
// the product list send it that way; only WheelRecord turns it into a number.
struct SuperWheel
{
    const char* ProductId;
    std::int64_t TicketPrice;
    const char* Usd;
    std::int64_t Multiplier;
    /// The VIP points that the store product gives, and those it gave before VIP advantages were raised.
    std::int64_t VipPoints;
    std::int64_t OldVipPoints;
};

// A wheel's index here is its segment, which requests send and each stored spin keeps. Reordering
// the rows would therefore change what an unclaimed spin is worth, and so would a new multiplier,
// since prizes are worked out again at claim time.
constexpr std::array<SuperWheel, 3> SuperWheels = {{
    {"com.merrowin.quadrel.wheel1", 10, "1.99", 5, 20, 10},
    {"com.merrowin.quadrel.wheel2", 25, "4.99", 15, 50, 25},
    {"com.merrowin.quadrel.wheel3", 50, "9.99", 40, 100, 50},
}};

/// How often each slot wins, against the table's sum: the small prizes of each column often, the big ones and the
/// tickets rarely.
constexpr std::array<int, WheelSlotCount> SlotChances = {{18, 12, 8, 5, 2, 14, 9, 6, 4, 2, 10, 6, 3, 1, 1}};

/// The prize of a slot: mostly chips, with tickets on every fifth slot.
struct Prize
{
    // The amount before doubling, which is applied only when the spin is claimed.
    std::int64_t Amount;
    int Type;
};

// Slots run in groups of five: slot % 5 is the place within a group and slot / 5 the group, and
// both raise the prize. Slot 7 of the free wheel gives 500 * 3 * 2 = 3000 chips, and on segment 1,
// with multiplier 15, it gives 45000. Slot 9 ends the second group, so it gives 2 tickets, or 80
// on segment 2.
Prize PrizeOf(int type, int segment, int slot)
{
    // The free wheel never indexes the super wheel table, so its segment plays no part in the
    // prize.
    const std::int64_t multiplier = type == WheelFree ? 1 : SuperWheels[segment].Multiplier;
    if (slot % 5 == 4)
        return {multiplier * (slot / 5 + 1), PrizeTicket};
    return {multiplier * 500 * (slot % 5 + 1) * (slot / 5 + 1), PrizeChip};
}

// Builds the catalogue entry of one wheel. Its prizes come from PrizeOf, which the claim also
// uses, so what is shown matches what is paid, apart from doubling.
JsonValue WheelRecord(int type, int segment)
{
    JsonValue slots = JsonObject{};
    for (int slot = 0; slot < WheelSlotCount; ++slot) {
        const auto prize = PrizeOf(type, segment, slot);
        slots.Set(std::to_string(slot), JsonObject{{"prize_amount", prize.Amount}, {"prize_type", prize.Type}});
    }
    JsonArray prices;
    std::string product;
    if (type == WheelFree) {
        prices.push_back(JsonObject{{"price_type", PriceAd}, {"price_amount", 0.0}});
    } else {
        // A super wheel has two prices, tickets first and then the store; the amounts are sent as
        // doubles in both cases.
        prices.push_back(JsonObject{{"price_type", PriceTicket},
                                    {"price_amount", static_cast<double>(SuperWheels[segment].TicketPrice)}});
        prices.push_back(JsonObject{{"price_type", PriceInApp}, {"price_amount", std::stod(SuperWheels[segment].Usd)}});
        product = SuperWheels[segment].ProductId;
    }
    return JsonObject{
        {"slots", std::move(slots)}, {"segment", segment}, {"price", std::move(prices)}, {"product_id", product}};
}

// The winning slot is already settled when the spin is stored, so it is sent to the client before
// the claim.
JsonValue SpinRecord(const WheelSpin& spin)
{
    return JsonObject{{"id", spin.Id},
                      {"segment", spin.Segment},
                      {"winning_index", spin.WinningIndex},
                      {"type", spin.Type},
                      {"is_double", spin.IsDouble}};
}

// A refusal goes out with the default status 200; the client tells it from a success by the
// "error" text, which is empty when all went well.
HttpReply WheelError(std::string error)
{
    return HttpReply::Json(JsonObject{{"error", std::move(error)}});
}

} // namespace

// Maps a random number to a slot by weight. The chances add up to 101, so 250 becomes a draw of
// 48; slots 0 to 4 take off 45, and the remaining 3 is below slot 5's chance of 14, so slot 5
// wins.
int WinningSlotOf(std::uint64_t random)
{
    int total = 0;
    for (const int chance : SlotChances)
        total += chance;
    auto draw = static_cast<int>(random % static_cast<std::uint64_t>(total));
    for (int slot = 0; slot < WheelSlotCount; ++slot) {
        if (draw < SlotChances[slot])
            return slot;
        draw -= SlotChances[slot];
    }
    // Not reached, because the draw is below the sum of the chances and so falls into one of the
    // slots.
    return 0;
}

// Any segment outside the table gives 0, including the -1 that SuperWheelSegmentOf returns for an
// unknown product.
std::int64_t WheelVipPointsOf(int segment)
{
    return segment >= 0 && segment < static_cast<int>(SuperWheels.size()) ? SuperWheels[segment].VipPoints : 0;
}

int SuperWheelSegmentOf(std::string_view productId)
{
    for (std::size_t i = 0; i < SuperWheels.size(); ++i)
        if (productId == SuperWheels[i].ProductId)
            return static_cast<int>(i);
    return -1;
}

std::vector<StorePrice> WheelStorePrices()
{
    std::vector<StorePrice> prices;
    for (const auto& wheel : SuperWheels)
        prices.push_back({wheel.ProductId, wheel.Usd, "Super Wheel spin, prizes x" + std::to_string(wheel.Multiplier)});
    return prices;
}

// The current VIP points travel as "vip_point" and the earlier ones as "vip_interval", so the
// first wheel sends 20 and 10.
JsonValue WheelProducts()
{
    JsonArray products;
    for (const auto& wheel : SuperWheels)
        products.push_back(JsonObject{{"id", wheel.ProductId},
                                      {"title", "Super wheel"},
                                      {"description", std::string("$") + wheel.Usd},
                                      {"image", "wheel"},
                                      {"interval", "1"},
                                      {"old_interval", "1"},
                                      {"prices", JsonObject{{"USD", wheel.Usd}}},
                                      {"discount", 0.0},
                                      {"vip_point", wheel.VipPoints},
                                      {"vip_interval", wheel.OldVipPoints}});
    return JsonObject{{"products", std::move(products)}};
}

// Signs the account and the time together, so a token fits only that pair. The server need not
// store it: wheel/purchase computes it again from the timestamp sent back and compares. The colon
// keeps the numbers apart, as account 1 at 23 and account 12 at 3 would otherwise sign the same
// text.
std::string GameWebApi::FreeSpinToken(std::int64_t uid, std::int64_t timestamp) const
{
    return Platform::ToHex(Platform::HmacSha256(_wheelKey, std::to_string(uid) + ":" + std::to_string(timestamp)));
}

// Most of these handlers capture this object, so it must outlive their use by the router.
void GameWebApi::AddWheelRoutes()
{
    _router.Add("GET", "wheel", [](HttpRequest&, const RouteValues&) {
        JsonArray supers;
        for (std::size_t i = 0; i < SuperWheels.size(); ++i)
            supers.push_back(WheelRecord(WheelSuper, static_cast<int>(i)));
        return HttpReply::Json(JsonObject{{"checksum", WheelChecksum},
                                          {"free_wheels", JsonArray{WheelRecord(WheelFree, 0)}},
                                          {"super_wheels", std::move(supers)},
                                          {"error", ""}});
    });

    _router.Add("GET", "wheel/user", [this](HttpRequest& request, const RouteValues&) {
        // A copy of the account, so the whole reply is built from one snapshot.
        const auto account = *_state.Find(request.Uid);
        const auto now = _state.Clock().UtcNow();
        const auto nowMs = now.ToUnixMilliseconds();
        // Super-wheel periods are whole weeks from the epoch.
        const auto period = SuperWheelPeriod.WholeMilliseconds();
        // Integer division drops the part of the week already gone: on day 10 after the epoch, 10
        // / 7 * 7 gives day 7, and the period ends on day 14. As the epoch was a Thursday, periods
        // change at midnight UTC between Wednesday and Thursday.
        const auto periodStartMs = nowMs / period * period;
        JsonValue adData;
        // A FreeSpinAt of 0 means that no free spin was taken yet. Until the interval has passed,
        // no token is handed out.
        if (account.FreeSpinAt == 0 || nowMs - account.FreeSpinAt >= FreeSpinInterval.WholeMilliseconds())
            adData = JsonObject{{"token", FreeSpinToken(account.Uid, nowMs)},
                                {"timestamp", nowMs},
                                {"is_double", false},
                                {"segment", 0}};
        JsonArray unclaimed;
        for (const auto& spin : account.UnclaimedSpins)
            unclaimed.push_back(SpinRecord(spin));
        JsonArray available;
        const bool superWheelsWait =
            _options.RewardsWaitForNewAccounts && nowMs - account.CreatedAt < NewAccountRewardsWait.WholeMilliseconds();
        // The wait hides all the super wheels or none; it affects only this list, as the purchase
        // route does not check it.
        for (std::size_t i = 0; i < SuperWheels.size() && !superWheelsWait; ++i)
            available.push_back(JsonObject{{"segment", static_cast<int>(i)}, {"is_double", false}});
        const auto pattern = "yyyy-MM-ddTHH:mm:ss";
        // The end countdown is in whole seconds, rounded down, and is 604800 at the very start of
        // a period.
        return HttpReply::Json(JsonObject{
            {"super_wheel_start_date", Runtime::DateTime::FromUnixMilliseconds(periodStartMs).ToString(pattern)},
            {"super_wheel_end_date", Runtime::DateTime::FromUnixMilliseconds(periodStartMs + period).ToString(pattern)},
            {"super_wheel_start_countdown", 0},
            {"super_wheel_end_countdown", (periodStartMs + period - nowMs) / 1'000},
            {"ad_data", std::move(adData)},
            {"checksum", WheelChecksum},
            {"campaign_join_count", account.LastSpinId},
            {"unclaimed_wheels", std::move(unclaimed)},
            {"is_double", false},
            {"is_indefinite", false},
            {"error", ""},
            {"available_segments", std::move(available)},
            {"is_first_time", account.LastSpinId == 0},
            {"default_wheel", JsonObject{{"premium", false}, {"segment", 0}}},
        });
    });

    _router.Add("POST", "wheel/purchase", [this](HttpRequest& request, const RouteValues&) {
        const auto type = request.Parameter("wheel_type").value_or("");
        const auto payment = request.Parameter("payment_type").value_or("");
        // A missing segment becomes -1, which neither wheel accepts, so the request ends as an
        // unknown wheel.
        const auto segment = IntegerParameter(request, "segment").value_or(-1);
        const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
        // The update below reports a refusal through this text, and the reply is made from it
        // afterwards.
        std::string error;
        int bought = WheelFree;
        // Drawn before the account is locked, since the state's lock guards its generator too.
        const auto slot = WinningSlotOf(_state.NextRandom());
        _state.Update(request.Uid, [&](Account& account) {
            // Stores the spin with the slot drawn above. The counter is raised first, so the new
            // spin's id equals LastSpinId and differs from those numbered before it.
            auto sell = [&](int wheel, bool isDouble) {
                account.UnclaimedSpins.push_back(
                    {++account.LastSpinId, wheel, static_cast<int>(segment), slot, isDouble});
                bought = wheel;
            };
            if (type == "FREE" && payment == "AD" && segment == 0) {
                const auto timestamp = IntegerParameter(request, "ad_timestamp").value_or(0);
                const bool fresh =
                    account.FreeSpinAt == 0 || timestamp - account.FreeSpinAt >= FreeSpinInterval.WholeMilliseconds();
                // The timestamp must not lie in the future and the token must match it. Each
                // refusal returns before anything on the account changes; the cast to void lets
                // the lambda return nothing.
                if (!fresh || timestamp > nowMs ||
                    !SameSecret(FreeSpinToken(account.Uid, timestamp), request.Parameter("ad_token").value_or("")))
                    return void(error = "The free spin is not on offer");
                // Set to the server's time, not the token's. A token just used has a timestamp no
                // later than this, so it fails the interval check if sent again.
                account.FreeSpinAt = nowMs;
                sell(WheelFree, _options.DoubleSpins);
            } else if (type == "SUPER" && segment >= 0 && segment < static_cast<std::int64_t>(SuperWheels.size())) {
                if (payment == "TICKET") {
                    // Checked before the subtraction, so the ticket balance cannot go below zero
                    // and a refused purchase costs nothing.
                    if (account.Tickets < SuperWheels[segment].TicketPrice)
                        return void(error = "Not enough tickets");
                    account.Tickets -= SuperWheels[segment].TicketPrice;
                    sell(WheelSuper, _options.DoubleSpins);
                } else if (payment == "INAPP") {
                    // The store receipt already added the spin; this only confirms that it is there.
                    const bool paid = std::any_of(
                        account.UnclaimedSpins.begin(), account.UnclaimedSpins.end(),
                        [&](const WheelSpin& spin) { return spin.Type == WheelSuper && spin.Segment == segment; });
                    if (!paid)
                        error = "The spin has not been bought in the store";
                    bought = WheelSuper;
                } else {
                    error = "Unknown payment";
                }
            } else {
                error = "Unknown wheel";
            }
        });
        if (!error.empty())
            return WheelError(error);
        return HttpReply::Json(JsonObject{{"wheel_type", bought}, {"segment", segment}, {"error", ""}});
    });

    _router.Add("POST", "wheel/claim", [this](HttpRequest& request, const RouteValues&) {
        // A missing id becomes 0, and ids handed out by a purchase come from a counter raised
        // before use.
        const auto id = IntegerParameter(request, "claim_id").value_or(0);
        // Stays empty when no spin has the id, which selects the error reply below.
        std::optional<Prize> paid;
        _state.Update(request.Uid, [&](Account& account) {
            const auto spin = std::find_if(account.UnclaimedSpins.begin(), account.UnclaimedSpins.end(),
                                           [&](const WheelSpin& candidate) { return candidate.Id == id; });
            if (spin == account.UnclaimedSpins.end())
                return;
            // Copied out before the spin is erased, since erasing invalidates the iterator. A
            // doubled spin on slot 7 of segment 0 adds 30000 chips, while the reply says 15000.
            const auto prize = PrizeOf(spin->Type, spin->Segment, spin->WinningIndex);
            // Only the server decides whether a prize is doubled; the client's "is_double" is not trusted. The
            // reply names the slot's prize, which the client doubles itself for a doubled spin.
            (prize.Type == PrizeTicket ? account.Tickets : account.Chips) +=
                spin->IsDouble ? 2 * prize.Amount : prize.Amount;
            // Removed in the same update that pays, so a repeated claim finds no spin and pays
            // nothing.
            account.UnclaimedSpins.erase(spin);
            paid = prize;
        });
        if (!paid)
            return HttpReply::Json(
                JsonObject{{"prize", 0}, {"prize_type", PrizeChip}, {"error", "No such spin to claim"}});
        return HttpReply::Json(JsonObject{{"prize", paid->Amount}, {"prize_type", paid->Type}, {"error", ""}});
    });
}

} // namespace Sandbox
