// The player's requests of the game's web API: features, the daily bonus, rewarded ads, VIP grades
// and campaigns.
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/GameWebJson.h"

#include "Runtime/TimeSpan.h"

#include <algorithm>
#include <array>

namespace Sandbox {

std::string PersonalGiftKey(std::int64_t uid)
{
    return "personal-gift:" + std::to_string(uid);
}

namespace {

constexpr auto DailyBonusInterval = Runtime::TimeSpan::FromHours(24);
/// A claim later than this after the previous one starts the streak again.
constexpr auto DailyBonusStreakWindow = Runtime::TimeSpan::FromHours(48);
constexpr int DailyBonusLongestStreak = 7;
constexpr std::int64_t DailyBonusPerDay = 1'000;
constexpr std::int64_t DailyBonusPerLevel = 100;

constexpr std::int64_t RewardedAdChips = 500;

struct VipGrade
{
    const char* Name;
    std::int64_t MinPoint;
    int PurchaseGift;
    int DailyBonusGift;
};

constexpr std::array<VipGrade, 7> VipGrades = {{
    {"bronze", 0, 0, 0},
    {"gold", 1'000, 5, 5},
    {"platinum", 5'000, 10, 10},
    {"emerald", 20'000, 15, 15},
    {"diamond", 50'000, 20, 20},
    {"ruby", 100'000, 25, 25},
    {"blue_diamond", 250'000, 30, 30},
}};

const VipGrade& GradeOf(std::int64_t points)
{
    const auto* grade = &VipGrades.front();
    for (const auto& candidate : VipGrades)
        if (points >= candidate.MinPoint)
            grade = &candidate;
    return *grade;
}

/// What the bought extra-chip offer multiplies the daily bonus by, and what it promises.
constexpr int BonusChipOfferMultiplier = 2;
constexpr auto BonusChipOfferInterval = Runtime::TimeSpan::FromHours(4);

struct DailyBonus
{
    bool Ready = false;
    std::int64_t CountDownSeconds = 0;
    int Sequence = 1;
    std::int64_t DayBonus = 0;
    std::int64_t LevelBonus = 0;
    /// The extra-chip offer's multiplier while a bought one runs, else 1.
    int Multiplier = 1;
    int VipGift = 0;
    /// The day's and the level's parts, multiplied by the offer; the VIP grade's gift comes on top.
    std::int64_t Raw() const { return (DayBonus + LevelBonus) * Multiplier; }
    std::int64_t VipBonus() const { return Raw() * VipGift / 100; }
    std::int64_t Total() const { return Raw() + VipBonus(); }
    /// A watched ad doubles both.
    std::int64_t TotalWithAd() const { return 2 * Total(); }
};

DailyBonus DailyBonusOf(const Account& account, std::int64_t nowMs)
{
    DailyBonus bonus;
    const auto sinceClaim = nowMs - account.DailyBonusClaimedAt;
    const auto interval = DailyBonusInterval.WholeMilliseconds();
    const auto window = DailyBonusStreakWindow.WholeMilliseconds();
    bonus.Ready = account.DailyBonusClaimedAt == 0 || sinceClaim >= interval;
    bonus.CountDownSeconds = bonus.Ready ? 0 : (interval - sinceClaim + 999) / 1'000;
    const bool streakGoesOn = account.DailyBonusClaimedAt != 0 && sinceClaim < window;
    bonus.Sequence = bonus.Ready ? (streakGoesOn ? account.DailyBonusStreak % DailyBonusLongestStreak + 1 : 1)
                                 : std::max(account.DailyBonusStreak, 1);
    bonus.DayBonus = DailyBonusPerDay * bonus.Sequence;
    bonus.LevelBonus = DailyBonusPerLevel * ProgressOf(account.TotalExperience).Level;
    bonus.Multiplier = account.BonusChipOfferUntil > nowMs ? BonusChipOfferMultiplier : 1;
    bonus.VipGift = GradeOf(account.VipPoints).DailyBonusGift;
    return bonus;
}

/// The client adds the VIP parts to the totals itself.
JsonValue DailyBonusReply(const DailyBonus& bonus, int status, std::int64_t nowMs, std::string error = {})
{
    const auto nextDay = DailyBonusPerDay * (bonus.Sequence % DailyBonusLongestStreak + 1);
    const auto nextAt = Runtime::DateTime::FromUnixMilliseconds(nowMs + bonus.CountDownSeconds * 1'000);
    return JsonObject{
        {"status", status},
        {"total_daily_bonus", bonus.Raw()},
        {"total_daily_bonus_by_novum", 2 * bonus.Raw()},
        {"total_daily_bonus_by_novum_percentage", 100},
        {"additional_bonus_to_main_bonus_by_vip", bonus.VipBonus()},
        {"novum_vip_additional_amount", 2 * bonus.VipBonus()},
        {"friends_daily_bonus", 0},
        {"day_by_day_bonus", bonus.DayBonus},
        {"day_by_day_bonus_next_day", nextDay},
        {"level_daily_bonus", bonus.LevelBonus},
        {"current_sequence", bonus.Sequence},
        // Shown unchanged by the client: in the form of the game's other dates, the day first.
        {"next_bonus_date", nextAt.ToString("dd-MM-yyyy HH:mm")},
        {"count_down", bonus.CountDownSeconds},
        {"daily_bonus_extra_chip_campaign", bonus.Multiplier > 1 ? "DAILY_BONUS_EXTRA_CHIP" : ""},
        {"error", std::move(error)},
    };
}

// Daily-bonus states as the client reads them.
constexpr int DailyBonusCountDown = 0;
constexpr int DailyBonusReadyToClaim = 1;
constexpr int DailyBonusAlreadyClaimed = 3;

} // namespace

void GameWebApi::SetBonusChipOfferOnSale(bool onSale)
{
    std::lock_guard lock(_mutex);
    _options.BonusChipOfferOnSale = onSale;
}

void GameWebApi::PrepareRewardsAtSignIn(std::int64_t uid, bool isNewAccount)
{
    const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
    // Drawn before the account is locked, since the state's lock guards its generator too.
    const int slot = WinningSlotOf(_state.NextRandom());
    _state.Update(uid, [&](Account& account) {
        // As if the bonus and the free spin had been taken so that the next ones come once the wait is over.
        if (isNewAccount && _options.RewardsWaitForNewAccounts) {
            const auto waitMs = NewAccountRewardsWait.WholeMilliseconds();
            account.DailyBonusClaimedAt = nowMs + waitMs - DailyBonusInterval.WholeMilliseconds();
            account.FreeSpinAt = nowMs + waitMs - FreeSpinInterval.WholeMilliseconds();
        }
        // Taken more than a day ago, but still within the streak.
        if (_options.DailyBonusReadyAtSignIn && account.DailyBonusClaimedAt != 0 &&
            nowMs - account.DailyBonusClaimedAt < DailyBonusInterval.WholeMilliseconds())
            account.DailyBonusClaimedAt = nowMs - DailyBonusInterval.WholeMilliseconds();
        if (_options.SpinWaitingAtSignIn && account.UnclaimedSpins.empty())
            account.UnclaimedSpins.push_back({++account.LastSpinId, 0, 0, slot, _options.DoubleSpins});
    });
}

void GameWebApi::AddPlayerRoutes()
{
    _router.Add("GET", "user/features", [this](HttpRequest& request, const RouteValues&) {
        const auto account = _state.Find(request.Uid);
        const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
        const bool bought = account && account->BonusChipOfferUntil > nowMs;
        const bool onSale = [this] {
            std::lock_guard lock(_mutex);
            return _options.BonusChipOfferOnSale;
        }();
        JsonValue package = JsonObject{{"is_active", false}, {"countdown", 0}};
        // The offer on sale, or the one bought, with its terms.
        if (onSale || bought)
            package = JsonObject{
                {"is_active", bought},
                {"countdown", bought ? (account->BonusChipOfferUntil - nowMs) / 1'000 : 0},
                {"package_type", "DAILY_BONUS_EXTRA_CHIP"},
                {"data", JsonObject{{"multiplier", BonusChipOfferMultiplier},
                                    {"duration_in_days", static_cast<std::int64_t>(BonusChipOfferDuration.Days())},
                                    {"interval_in_hours", static_cast<int>(BonusChipOfferInterval.TotalHours())}}}};
        return HttpReply::Json(JsonObject{
            {"daily_bonus_extra_chip_package", std::move(package)},
            {"xp_booster", JsonObject{{"is_active", false}, {"countdown", 0}}},
        });
    });

    // The trial and currency purchases of features: accepted; nothing in the game starts them.
    for (const char* route : {"user/feature/apply_trial", "user/feature/convert_currency_to_feature"}) {
        _router.Add("POST", route, [](HttpRequest&, const RouteValues&) {
            return HttpReply::Json(JsonObject{{"status", true}, {"error_code", 0}, {"message", ""}});
        });
    }

    _router.Add("GET", "bonus/daily", [this](HttpRequest& request, const RouteValues&) {
        const auto account = _state.Find(request.Uid);
        const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
        const auto bonus = DailyBonusOf(*account, nowMs);
        return HttpReply::Json(
            DailyBonusReply(bonus, bonus.Ready ? DailyBonusReadyToClaim : DailyBonusCountDown, nowMs));
    });

    _router.Add("POST", "bonus/daily", [this](HttpRequest& request, const RouteValues&) {
        const auto kind = IntegerParameter(request, "claim_daily_bonus").value_or(0);
        const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
        std::optional<DailyBonus> claimed;
        _state.Update(request.Uid, [&](Account& account) {
            const auto bonus = DailyBonusOf(account, nowMs);
            if (!bonus.Ready || (kind != 1 && kind != 3))
                return;
            account.Chips += kind == 3 ? bonus.TotalWithAd() : bonus.Total();
            account.DailyBonusStreak = bonus.Sequence;
            account.DailyBonusClaimedAt = nowMs;
            claimed = bonus;
        });
        const auto now = DailyBonusOf(*_state.Find(request.Uid), nowMs);
        // A refusal counts down to the next bonus; a claim answers that today's bonus is taken.
        if (!claimed)
            return HttpReply::Json(DailyBonusReply(now, DailyBonusCountDown, nowMs, "The daily bonus is not ready"));
        auto taken = *claimed;
        taken.CountDownSeconds = now.CountDownSeconds;
        return HttpReply::Json(DailyBonusReply(taken, DailyBonusAlreadyClaimed, nowMs));
    });

    _router.Add("GET", "ad", [](HttpRequest&, const RouteValues&) {
        // The lobby's interstitial after every second game from the third on, three a day, for players with chips.
        const JsonObject lobbyInterstitial{
            {"name", "interstitial_lobby"},
            {"params", R"({"max_view_count":3,"view_frequency_by_game":2})"},
            {"rules", JsonArray{JsonObject{{"field", "chip"}, {"relation", ">="}, {"value", 0}}}},
            {"until_seconds", 0},
            {"next_reward_timestamp", 0}};
        return HttpReply::Json(JsonObject{
            {"ads", JsonArray{lobbyInterstitial}},
            {"rewarded_ads", JsonArray{JsonObject{{"ad_type", "watch_and_earn_offer"},
                                                  {"reward_type", "chip"},
                                                  {"status", "available"},
                                                  {"amount", RewardedAdChips},
                                                  {"until_seconds", 0}},
                                       JsonObject{{"ad_type", "watch_and_earn_offer2"},
                                                  {"reward_type", "chip"},
                                                  {"status", "available"},
                                                  {"amount", RewardedAdChips},
                                                  {"until_seconds", 0}}}},
        });
    });

    _router.Add("POST", "ad/claim", [this](HttpRequest& request, const RouteValues&) {
        _state.AddChips(request.Uid, RewardedAdChips);
        return HttpReply::Json(JsonObject{{"reward_type", "chip"}, {"amount", RewardedAdChips}});
    });

    _router.Add("GET", "tapjoy/status", [this](HttpRequest&, const RouteValues&) {
        // A promotion opens its currency's wall and multiplies its rewards.
        const std::string& promoted = _options.Offers.WallPromotionCurrency;
        const int times = std::max(1, _options.Offers.WallPromotionMultiplier);
        return HttpReply::Json(JsonObject{
            {"status", JsonObject{{"ticket", promoted == "ticket"}, {"chip", promoted == "chip"}}},
            {"reward", JsonObject{{"chip", 0}, {"ticket", 0}}},
            {"campaign_status", JsonObject{{"chip", promoted == "chip"}, {"ticket", promoted == "ticket"}}},
            {"multiplier",
             JsonObject{{"chip", promoted == "chip" ? times : 1}, {"ticket", promoted == "ticket" ? times : 1}}},
        });
    });

    _router.Add("GET", "vip", [this](HttpRequest& request, const RouteValues&) {
        const auto points = _state.Find(request.Uid)->VipPoints;
        JsonArray grades;
        for (std::size_t i = 0; i < VipGrades.size(); ++i) {
            const auto& grade = VipGrades[i];
            JsonValue entry = JsonObject{{"level_name", grade.Name}, {"min_point", grade.MinPoint}};
            // The top grade has no ceiling.
            entry.Set("max_point", i + 1 < VipGrades.size() ? JsonValue(VipGrades[i + 1].MinPoint - 1) : JsonValue());
            entry.Set("purchase_chip_gift_percentage", grade.PurchaseGift);
            entry.Set("purchase_ticket_gift_percentage", grade.PurchaseGift);
            entry.Set("daily_bonus_gift_percentage", grade.DailyBonusGift);
            entry.Set("friend_chip_collect_gift_percentage", grade.PurchaseGift);
            entry.Set("level_bonus_gift_percentage", grade.PurchaseGift);
            entry.Set("vip_customer_support", i >= 4);
            grades.push_back(std::move(entry));
        }
        return HttpReply::Json(JsonObject{
            {"user", JsonObject{{"point", points}, {"level", GradeOf(points).Name}}},
            {"data", std::move(grades)},
        });
    });

    // Accepted with an empty body, as the client allows; the personal gift pays once.
    _router.Add("POST", "for_you/reward", [this](HttpRequest& request, const RouteValues&) {
        if (_options.Offers.PersonalGift > 0 && _state.FirstTime(PersonalGiftKey(request.Uid)))
            _state.AddChips(request.Uid, _options.Offers.PersonalGift);
        return HttpReply::Text("", 200);
    });
}

} // namespace Sandbox
