#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JavaBridge;
}

namespace Sandbox {

/// How the stand-in answers the next purchase.
enum class BillingOutcome {
    /// Paid at once; a product still owned and unconsumed answers "already owned" instead.
    Purchased,
    Cancelled,
    /// Awaiting the payer's approval; `ApprovePending` pays it later.
    Pending,
    AlreadyOwned,
    /// The store reports an error (response code 6).
    Error,
    /// Paid, but the reply never comes back, as when the app dies before the store answers.
    NoReply,
    /// A reply whose data is no JSON object.
    Malformed,
    /// The `purchase` call itself fails, as the Java side throws.
    Refused,
    /// The call is lost: nothing is bought and nothing comes back.
    Lost,
};

struct BillingProduct
{
    std::string ProductId;
    std::string Title;
    std::string Description;
    std::string Price;
    std::string Currency = "USD";
    std::int64_t PriceMicros = 0;
};

/// What a purchase sheet shows of the product being bought.
struct BillingSheet
{
    std::string ProductId;
    std::string Title;
    std::string Price;
};

/// Puts a purchase sheet before the person at the device; `answer` is called once, with true for Buy and false for
/// Cancel.
using BillingSheetShow = std::function<void(const BillingSheet& sheet, std::function<void(bool bought)> answer)>;

/// What the store still holds of one purchase.
struct BillingPurchase
{
    std::string OrderId;
    std::string ProductId;
    std::string Token;
    std::string RequestId;
    std::int64_t PurchaseTime = 0;
    bool Pending = false;
};

/// The stand-in of the Google Play billing plug-in: defines `GooglePlayBillingBridge` on the Java bridge and answers
/// each call on the plug-in callback bridge in a later frame, never inside the call. It keeps the purchases that are
/// not consumed yet in a file, so that they come back after a restart, as the real store's do. Tests script the
/// outcome of each purchase.
class BillingPlugin
{
public:
    BillingPlugin(std::filesystem::path stateFile, std::vector<BillingProduct> products);

    /// Defines the Java class; objects made from it answer for this plug-in.
    void Define(Platform::JavaBridge& bridge);

    /// Outcomes for the next purchases, in order; once they are used up every purchase is paid, or asked for on a
    /// sheet when `AskOn` has been given one.
    void ScriptPurchases(std::vector<BillingOutcome> outcomes);
    /// From now on a purchase that no script decides waits for the person's answer on a sheet shown by `show`, as a
    /// phone's store asks: Buy pays it, Cancel answers cancelled.
    void AskOn(BillingSheetShow show);
    /// Whether `startServiceConnection` succeeds.
    void SetConnectable(bool connectable);
    /// Pays a purchase that awaits approval; the app hears of it when it next asks for its purchases.
    bool ApprovePending(const std::string& productId);
    /// Sends any text as the data of a purchase reply, as a misbehaving plug-in would.
    void SendPurchaseReply(std::string data);

    std::vector<BillingPurchase> Unconsumed() const;
    int ConsumedCount() const;
    int PurchaseCalls() const;
    /// The product of each purchase sheet opened in this run of the program, in order.
    std::vector<std::string> SheetProducts() const;
    int ConnectCalls() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Sandbox
