// The store's requests of the game's web API: the catalogue, the fraud check, payment facts and receipts.
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/GameWebJson.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

namespace Sandbox {
namespace {

// One store package. Prices are kept as text because they are only passed on, never calculated
// with. Amount is in chips or tickets depending on the table that holds the product, since the
// record itself doesn't say which.
struct Product
{
    const char* Id;
    std::int64_t Amount;
    const char* Usd;
    const char* Try;
    std::int64_t VipPoints;
    /// What the same price bought before a campaign; 0 for a product at its usual amount.
    std::int64_t OldAmount = 0;
};

// A product's id must be unique across all tables, as the lookup for a receipt returns the first
// match. A new table also has to be added to the lists in FindProduct and StorePrices.
constexpr std::array<Product, 5> ChipProducts = {{
    {"com.merrowin.quadrel.chips1", 20'000, "0.99", "34.99", 10},
    {"com.merrowin.quadrel.chips2", 120'000, "4.99", "174.99", 50},
    {"com.merrowin.quadrel.chips3", 300'000, "9.99", "349.99", 100},
    {"com.merrowin.quadrel.chips4", 800'000, "19.99", "699.99", 200},
    {"com.merrowin.quadrel.chips5", 2'500'000, "49.99", "1749.99", 500},
}};

/// The offer to players who run low on chips, shown while their balance is below the threshold.
constexpr std::array<Product, 1> ChipOfferProducts = {{
    {"com.merrowin.quadrel.offer.chips", 60'000, "0.99", "34.99", 10},
}};

/// The campaign that runs by itself, with three chip packages at a better rate.
constexpr std::array<Product, 3> CampaignProducts = {{
    {"com.merrowin.quadrel.campaign.chips1", 40'000, "0.99", "34.99", 10, 20'000},
    {"com.merrowin.quadrel.campaign.chips2", 250'000, "4.99", "174.99", 50, 120'000},
    {"com.merrowin.quadrel.campaign.chips3", 650'000, "9.99", "349.99", 100, 300'000},
}};

/// The special offer: packages that name their campaign, with the amount the same price bought before it and the
/// VIP grade's extra. The popup offers the second, the third and the last.
constexpr std::array<Product, 4> SpecialOfferProducts = {{
    {"com.merrowin.quadrel.special.chips1", 30'000, "0.99", "34.99", 10, 20'000},
    {"com.merrowin.quadrel.special.chips2", 200'000, "4.99", "174.99", 50, 120'000},
    {"com.merrowin.quadrel.special.chips3", 500'000, "9.99", "349.99", 100, 300'000},
    {"com.merrowin.quadrel.special.chips4", 1'400'000, "19.99", "699.99", 200, 800'000},
}};
// Goes into the campaign field of each special package as plain text, while the packages of the
// daily campaign carry an object with details in that field.
constexpr const char* SpecialOfferCampaign = "WEEKEND";

/// The daily bonus's extra-chip offer.
constexpr std::array<Product, 1> DailyBonusProducts = {{
    {"com.merrowin.quadrel.dailybonus.extra", 50'000, "1.99", "69.99", 20},
}};

constexpr std::array<Product, 2> TicketProducts = {{
    {"com.merrowin.quadrel.tickets1", 10, "1.99", "69.99", 20},
    {"com.merrowin.quadrel.tickets2", 60, "9.99", "349.99", 100},
}};

constexpr std::int64_t ChipOfferThreshold = 5'000;
/// The automatic campaign renews every day at midnight UTC.
constexpr std::int64_t SecondsADay = 86'400;
// Stands in for the normal threshold when the offer is open to everyone: a balance below
// 1'000'000'000'000 chips still counts as low.
constexpr std::int64_t EveryonesChipOfferThreshold = 1'000'000'000'000;

// Receipt check states as the client reads them.
constexpr int ReceiptInvalid = 0;
constexpr int ReceiptApproved = 1;
// Tells a repeated receipt apart from a bad one: the order was honoured earlier, and nothing is
// credited this time.
constexpr int ReceiptAlreadyApproved = 2;

JsonValue ProductRecord(const Product& product, const char* image)
{
    // The client's title and interval both hold the plain amount as text. The discount compares
    // chips at the same price: 40'000 now against 20'000 before gives 100 - 50 = 50 percent, and
    // 30'000 against 20'000 gives about 33.3. An OldAmount of 0 gives no discount. The
    // vip_interval of 0 is a default that the special offer overwrites.
    return JsonObject{
        {"id", product.Id},
        {"title", std::to_string(product.Amount)},
        {"description", std::string("$") + product.Usd},
        {"image", image},
        {"interval", std::to_string(product.Amount)},
        {"old_interval", std::to_string(product.OldAmount)},
        {"prices", JsonObject{{"USD", product.Usd}, {"TRY", product.Try}}},
        // A package that gives more than the same price bought before is that much cheaper per chip.
        {"discount", product.OldAmount > 0 ? 100.0 - 100.0 * double(product.OldAmount) / double(product.Amount) : 0.0},
        {"vip_point", product.VipPoints},
        {"vip_interval", 0},
    };
}

template <std::size_t N> JsonValue Package(const std::array<Product, N>& products, const char* image)
{
    JsonArray records;
    for (const auto& product : products)
        records.push_back(ProductRecord(product, image));
    return JsonObject{{"products", std::move(records)}};
}

// Sets isTicket only when a product is found, so callers must initialise it. The returned pointer
// refers to a table with static lifetime and stays valid; null means the id belongs to none of
// these tables, which is also the case for super-wheel products.
const Product* FindProduct(std::string_view id, bool& isTicket)
{
    for (const auto list : {std::span<const Product>(ChipProducts), std::span<const Product>(ChipOfferProducts),
                            std::span<const Product>(CampaignProducts), std::span<const Product>(DailyBonusProducts),
                            std::span<const Product>(SpecialOfferProducts)})
        for (const auto& product : list)
            if (id == product.Id)
                return isTicket = false, &product;
    for (const auto& product : TicketProducts)
        if (id == product.Id)
            return isTicket = true, &product;
    return nullptr;
}

} // namespace

// Lists each product that can be bought, wheel products included, with its dollar price and a
// readable title. The tables are the same ones that FindProduct searches.
std::vector<StorePrice> StorePrices()
{
    const auto title = [](std::int64_t amount, const char* unit) {
        std::string digits = std::to_string(amount);
        // Inserts commas from the right, so that earlier positions stay correct: "2500000" becomes
        // "2500,000" at 4 and then "2,500,000" at 1. Stopping at 0 keeps "120000" from getting a
        // leading comma.
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
        return digits + " " + unit;
    };
    std::vector<StorePrice> prices;
    for (const auto list : {std::span<const Product>(ChipProducts), std::span<const Product>(ChipOfferProducts),
                            std::span<const Product>(CampaignProducts), std::span<const Product>(DailyBonusProducts),
                            std::span<const Product>(SpecialOfferProducts)})
        for (const auto& product : list)
            prices.push_back({product.Id, product.Usd, title(product.Amount, "Chips")});
    for (const auto& product : TicketProducts)
        prices.push_back({product.Id, product.Usd, title(product.Amount, "Tickets")});
    for (StorePrice& wheel : WheelStorePrices())
        prices.push_back(std::move(wheel));
    return prices;
}

void GameWebApi::AddStoreRoutes()
{
    _router.Add("GET", "product/mobile", [this](HttpRequest& request, const RouteValues&) {
        auto chipOffer = Package(ChipOfferProducts, "chip_offer");
        // The client asks for the offer only below the threshold, so an offer for everyone raises it out of reach.
        chipOffer.Set("rules",
                      JsonObject{{"threshold", _options.Offers.ChipOfferForEveryone ? EveryonesChipOfferThreshold
                                                                                    : ChipOfferThreshold}});
        auto campaign = Package(CampaignProducts, "campaign");
        // One reading of the clock serves both the countdown and the test for a purchase today, so
        // the two can't fall on different sides of midnight. At 1'700'000'000 the day is 80'000
        // seconds old and the countdown is 6'400; exactly at midnight it is 86'400, never 0.
        const auto now = _state.Clock().UtcNow().ToUnixSeconds();
        // The campaign renews every day at midnight UTC. The client reads its details from the first product.
        const JsonValue details = JsonObject{{"group_id", 1}, {"countdown", SecondsADay - now % SecondsADay}};
        campaign.Set("campaign_details", details);
        // Works on a copy of the array and puts it back with Set below; without that the changes
        // to the products would be lost. Find can't return null here, because Package always adds
        // the products field.
        JsonArray products = campaign.Find("products")->AsArray();
        for (auto& product : products)
            product.Set("campaign", details);
        campaign.Set("products", std::move(products));
        JsonValue chips = Package(ChipProducts, "chips");
        // The special packages are appended to the ordinary chip list instead of forming a group
        // of their own; the campaign field is what sets them apart there.
        if (_options.Offers.SpecialOffer) {
            JsonArray records = chips.Find("products")->AsArray();
            for (const auto& product : SpecialOfferProducts) {
                JsonValue record = ProductRecord(product, "special");
                record.Set("campaign", SpecialOfferCampaign);
                // The amount plus a tenth, in whole chips: 200'000 gives 220'000.
                record.Set("vip_interval", product.Amount + product.Amount / 10);
                records.push_back(std::move(record));
            }
            chips.Set("products", std::move(records));
        }
        JsonObject catalogue{
            {"DEFAULT", std::move(chips)},
            {"TICKET", Package(TicketProducts, "tickets")},
            {"WHEEL", WheelProducts()},
            {"CHIP_OFFER", std::move(chipOffer)},
            {"DAILY_BONUS_EXTRA_CHIP", Package(DailyBonusProducts, "daily_bonus")},
        };
        // The campaign is left out for the rest of the UTC day once this player has bought from
        // it. CampaignBoughtDay is written by the receipt handler with the same division by
        // SecondsADay, so both must keep counting days in the same way.
        const auto account = _state.Find(request.Uid);
        if (_options.AutoCampaign && !(account && account->CampaignBoughtDay == now / SecondsADay))
            catalogue.push_back({"AUTO_CAMPAIGN", std::move(campaign)});
        return HttpReply::Json(std::move(catalogue));
    });

    _router.Add("GET", "product/campaign/status", [this](HttpRequest& request, const RouteValues&) {
        const auto campaign = request.Parameter("campaign").value_or("");
        // Only CHIP_OFFER can be available; any other name, or none, gets false. Unless the offer
        // is open to everyone, the balance must be under the threshold: 4'999 chips qualify, 5'000
        // do not.
        const bool available = campaign == "CHIP_OFFER" && (_options.Offers.ChipOfferForEveryone ||
                                                            _state.Find(request.Uid)->Chips < ChipOfferThreshold);
        return HttpReply::Json(JsonObject{{"message", available ? "" : "The campaign is not running for this player"},
                                          {"isAvailable", available},
                                          {"shouldRetry", false}});
    });

    // Answers each check with status 0 and reads nothing from the request, which is why this
    // handler captures nothing.
    _router.Add("POST", "fraud",
                [](HttpRequest&, const RouteValues&) { return HttpReply::Json(JsonObject{{"status", 0}}); });

    _router.Add("GET", "purchase_info", [this](HttpRequest& request, const RouteValues&) {
        const auto uid = request.Parameter("uid").value_or("");
        const auto time = request.Parameter("time").value_or("");
        // The salt stands between uid and time, and the client must join the three in the same
        // order. The time is hashed as the text that was sent, so it needs no parsing.
        const auto expected = Platform::ToHex(Platform::Md5(uid + _options.PaymentInfoSalt + time));
        if (uid != std::to_string(request.Uid) || !SameSecret(expected, request.Parameter("hash").value_or("")))
            return HttpReply::Text("The payment request's hash does not match", 403);
        const auto account = _state.Find(request.Uid);
        // The client takes both dates in Unix seconds; the account keeps milliseconds.
        return HttpReply::Json(JsonObject{{"uid", uid},
                                          {"last_purchase_date", account->LastPurchaseAt / 1'000},
                                          {"user_create_date", account->CreatedAt / 1'000}});
    });

    _router.Add("POST", "purchase/mobile/callback", [this](HttpRequest& request, const RouteValues&) {
        auto refuse = [](std::string message) {
            return HttpReply::Json(JsonObject{{"status", ReceiptInvalid}, {"message", std::move(message)}});
        };
        JsonValue receipt;
        // Malformed or missing JSON is an ordinary refusal for the client, so the parser's
        // exception ends here and does not leave the handler.
        try {
            receipt = JsonValue::Parse(request.Parameter("json").value_or(""));
        } catch (const Platform::JsonException&) {
            return refuse("The receipt is not JSON");
        }
        const auto* order = receipt.Find("orderId");
        const auto* productId = receipt.Find("productId");
        bool isTicket = false;
        // A productId that is absent or not a string becomes an empty id. Both lookups below then
        // take it like any other id, so no separate check is needed.
        const auto id = productId && productId->IsString() ? productId->AsString() : std::string();
        const auto* product = FindProduct(id, isTicket);
        const auto wheel = SuperWheelSegmentOf(id);
        // The order id is required because it is what keeps a receipt from being credited twice.
        // The product may come from the tables or be a super-wheel segment, whose index is 0 or
        // more.
        if (!order || !order->IsString() || order->AsString().empty() || (!product && wheel < 0))
            return refuse("The receipt names no known product");
        // A super-wheel spin's slot is chosen when it is sold.
        const auto slot = WinningSlotOf(_state.NextRandom());

        // Tests and records the order in one call. It comes after the checks, so a refused receipt
        // doesn't use up its order id, and before the crediting, so a receipt sent again changes
        // nothing on the account. The key holds no player, so an order counts once for the whole
        // server.
        if (!_state.FirstTime("order:" + order->AsString()))
            return HttpReply::Json(JsonObject{{"status", ReceiptAlreadyApproved}, {"message", "Already approved"}});
        const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
        _state.Update(request.Uid, [&](Account& account) {
            account.LastPurchaseAt = nowMs;
            // No product means a wheel segment, as the check above let nothing else through. The
            // spin is stored with its segment and the slot already drawn, and no chips are added
            // here. The return leaves only this lambda and keeps the code below from using the
            // null product.
            if (!product) {
                account.UnclaimedSpins.push_back({++account.LastSpinId, 1, wheel, slot, _options.DoubleSpins});
                account.VipPoints += WheelVipPointsOf(wheel);
                return;
            }
            // The ids are compared as string_view because comparing two const char pointers would
            // test addresses, not text. The day recorded here takes the campaign out of this
            // player's catalogue until the next midnight UTC.
            if (std::ranges::any_of(CampaignProducts,
                                    [&](const Product& sold) { return std::string_view(sold.Id) == product->Id; }))
                account.CampaignBoughtDay = nowMs / 1'000 / SecondsADay;
            // Buying the daily bonus package also opens a limited period, counted in milliseconds
            // from this purchase. A further purchase starts the period again from its own time and
            // does not add to what is left.
            if (product->Id == std::string_view(DailyBonusProducts[0].Id))
                account.BonusChipOfferUntil = nowMs + BonusChipOfferDuration.WholeMilliseconds();
            (isTicket ? account.Tickets : account.Chips) += product->Amount;
            // Keeps a total of bought chips apart from the balance, which also changes in other
            // ways. Tickets don't count: the 60-ticket package raises Tickets by 60 and VipPoints
            // by 100 and leaves this total as it was.
            if (!isTicket)
                account.BoughtChips += product->Amount;
            account.VipPoints += product->VipPoints;
        });
        return HttpReply::Json(JsonObject{{"status", ReceiptApproved}, {"message", "Approved"}});
    });
}

} // namespace Sandbox
