/*
 * Plays the Java class GooglePlayBillingBridge in memory: constructing it returns an object whose
 * actions all work on one shared State. The constructor call hands over the reply ids, and an
 * action answers by queuing a message under the id for its kind of reply. A purchase call is
 * decided by the script, the person at the sheet or an immediate success, and Settle stores and
 * answers it; consumeAsync later removes the purchase. Purchases and the consumed count are
 * written to a file as they change and read back at construction. One mutex guards the state
 * against calls from different threads.
 */
#include "sandbox/Plugins/BillingPlugin.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Java/NativeMessages.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/DateTime.h"

#include <fstream>
#include <sstream>

namespace Sandbox {

namespace {

using Platform::JavaArguments;
using Platform::JavaObject;
using Platform::JavaValue;
using Platform::JsonValue;

/// The positions of the reply ids that the adapter hands over, in its order.
enum class Reply : std::size_t { Initialization, Products, Purchase, Restore, Finish, NativeLog, UserData, Unconsumed };

// Both places that sign, PurchaseReply and reclaim, use this key, so a purchase carries the same
// signature in either answer.
constexpr std::string_view SignatureKey = "sandbox-billing-signature";

// A missing member and one that is not a string both read as empty, so callers need no check of
// their own.
std::string Text(const JsonValue& object, std::string_view name)
{
    const JsonValue* value = object.Find(name);
    return value && value->IsString() ? value->AsString() : std::string();
}

/// An order id of the form the real store gives, "GPA." and four groups of digits, drawn at random: no other device
/// of the same server ever makes the same one, as the server credits each order once whoever sends it.
std::string NewOrderId()
{
    // Each byte becomes one digit, in groups of 4, 4, 4 and 5: a dash goes in before the digits at
    // 4, 8 and 12, as in GPA.1234-5678-9012-34567.
    const std::string bytes = Platform::RandomBytes(17);
    std::string id = "GPA.";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 8 || i == 12)
            id += '-';
        // Without the unsigned cast a signed char could give a negative remainder: byte 0xED is
        // 237 and yields 7, but read as -19 it would yield -9, which is no digit.
        id += static_cast<char>('0' + static_cast<unsigned char>(bytes[i]) % 10);
    }
    return id;
}

} // namespace

// Shared by the plug-in and the lambdas on the bridge, so a Java object that outlives the plug-in
// still finds its state. Purchase, GetPurchases, Consume and ProductDetails take the lock
// themselves; Settle, Save and Send expect the caller to hold it, because the mutex is not
// recursive.
struct BillingPlugin::State
{
    // Mutable because the const methods GetPurchases and ProductDetails lock it too.
    mutable std::mutex Mutex;
    std::filesystem::path File;
    std::vector<BillingProduct> Products;
    // Holds pending purchases as well as completed ones; an entry stays, across restarts too,
    // until it is consumed.
    std::vector<BillingPurchase> Purchases;
    // One outcome is taken from the front per purchase call; an empty queue leaves the decision to
    // AskOn.
    std::deque<BillingOutcome> Script;
    // Indexed by Reply, so the order matters: the third id receives the purchase replies. Empty
    // until the game constructs the Java object.
    std::vector<std::string> ReplyIds;
    bool Connectable = true;
    int Consumed = 0;
    int PurchaseCalls = 0;
    // The product of every purchase call whose request could be read, including scripted calls
    // that put no sheet on the screen.
    std::vector<std::string> Sheets;
    int ConnectCalls = 0;
    BillingSheetShow AskOn;

    // Runs from the constructor before the state is shared, hence without the lock. With no file
    // the store starts empty.
    void Load()
    {
        std::ifstream input(File);
        if (!input)
            return;
        std::ostringstream text;
        text << input.rdbuf();
        try {
            const JsonValue stored = JsonValue::Parse(text.str());
            if (const JsonValue* consumed = stored.Find("consumed"))
                Consumed = static_cast<int>(consumed->AsInt64());
            if (const JsonValue* purchases = stored.Find("purchases"))
                for (const JsonValue& entry : purchases->AsArray())
                    Purchases.push_back({Text(entry, "orderId"), Text(entry, "productId"), Text(entry, "token"),
                                         Text(entry, "requestId"), entry.Find("time")->AsInt64(),
                                         entry.Find("pending")->AsBool()});
        } catch (const std::exception&) {
            // A damaged store file holds no purchases.
            Purchases.clear();
        }
    }

    // Rewrites the whole file from memory, so a caller makes its change first and then saves.
    void Save() const
    {
        JsonValue::Array purchases;
        for (const BillingPurchase& purchase : Purchases)
            purchases.emplace_back(JsonValue::Members{{"orderId", purchase.OrderId},
                                                      {"productId", purchase.ProductId},
                                                      {"token", purchase.Token},
                                                      {"requestId", purchase.RequestId},
                                                      {"time", purchase.PurchaseTime},
                                                      {"pending", purchase.Pending}});
        const JsonValue stored(
            JsonValue::Members{{"consumed", static_cast<std::int64_t>(Consumed)}, {"purchases", purchases}});
        // A bare file name has an empty parent path, and there is no directory to create for it.
        if (File.has_parent_path())
            std::filesystem::create_directories(File.parent_path());
        std::ofstream(File, std::ios::trunc) << stored.ToString();
    }

    /// Queued for a later frame on the main thread, as the plug-in's own thread would.
    void Send(Reply position, const std::string& data) const
    {
        const auto index = static_cast<std::size_t>(position);
        // No id was handed over for this kind of reply, so there is nobody to address and the
        // reply is dropped.
        if (index >= ReplyIds.size())
            return;
        // The data travels as a string, so a reply made of JSON is escaped inside the message and
        // has to be parsed a second time by its receiver.
        const JsonValue message(JsonValue::Members{{"callbackId", ReplyIds[index]}, {"data", data}, {"error", {}}});
        Platform::NativeMessages::Send("PluginCallbackBridge", "InvokeCallback", message.ToString());
    }

    // The text that gets signed. It leaves out the pending flag and the request id, so approving a
    // pending purchase changes neither this text nor its signature.
    static std::string PurchaseData(const BillingPurchase& purchase)
    {
        return JsonValue(JsonValue::Members{{"orderId", purchase.OrderId},
                                            {"packageName", "com.quadrel.tarvo"},
                                            {"productId", purchase.ProductId},
                                            {"purchaseTime", purchase.PurchaseTime},
                                            {"purchaseToken", purchase.Token}})
            .ToString();
    }

    std::string PurchaseReply(const BillingPurchase& purchase) const
    {
        // The same string is signed and sent, since the signature holds only for these exact
        // bytes.
        const std::string data = PurchaseData(purchase);
        return JsonValue(JsonValue::Members{
                             {"status", true},
                             {"RESULT_CODE", -1},
                             {"RESPONSE_CODE", 0},
                             {"INAPP_PURCHASE_DATA", data},
                             {"INAPP_DATA_SIGNATURE", Platform::ToBase64(Platform::HmacSha256(SignatureKey, data))},
                             {"INAPP_PURCHASE_STATE", purchase.Pending ? 2 : 1},
                             {"request_id", purchase.RequestId}})
            .ToString();
    }

    // The error members are added only with a message, so a cancelled purchase carries just its
    // codes and the request id.
    static std::string Refusal(int resultCode, int responseCode, std::string requestId, std::string message = {})
    {
        JsonValue::Members members{
            {"status", false}, {"RESULT_CODE", resultCode}, {"RESPONSE_CODE", responseCode}, {"request_id", requestId}};
        if (!message.empty()) {
            members.push_back({"errorCode", responseCode});
            members.push_back({"errorMessage", message});
        }
        return JsonValue(std::move(members)).ToString();
    }

    // Decides one purchase in a fixed order: the next scripted outcome, else the sheet if AskOn is
    // set, else success at once. `self` owns this same state and is needed only to give the
    // sheet's callback a weak reference.
    void Purchase(const std::shared_ptr<State>& self, const JavaArguments& arguments)
    {
        std::unique_lock lock(Mutex);
        ++PurchaseCalls;
        const JsonValue request = JsonValue::Parse(arguments.at(0).AsString());
        const std::string productId = Text(request, "product_id");
        Sheets.push_back(productId);
        const std::string requestId = Text(request, "request_id");
        if (!Script.empty()) {
            const BillingOutcome outcome = Script.front();
            // Removed before Settle runs, so an outcome that throws is used up like the others.
            Script.pop_front();
            Settle(productId, requestId, outcome);
            return;
        }
        if (!AskOn) {
            Settle(productId, requestId, BillingOutcome::Purchased);
            return;
        }
        // The person answers in a later frame; the store decides nothing meanwhile.
        BillingSheet sheet{productId, productId, {}};
        // A product that is not in the list keeps its id as the title and an empty price.
        for (const BillingProduct& product : Products)
            if (product.ProductId == productId)
                sheet = {productId, product.Title, product.Price};
        // Copied while the lock is held, because AskOn may be replaced as soon as it is released.
        const BillingSheetShow show = AskOn;
        // The screen may call back before `show` returns, and the callback locks this mutex again;
        // holding it here would deadlock.
        lock.unlock();
        // The weak reference keeps an open sheet from prolonging the state's life; an answer that
        // comes after the state is gone does nothing.
        show(sheet, [weak = std::weak_ptr(self), productId, requestId](bool bought) {
            if (const auto state = weak.lock()) {
                const std::scoped_lock settling(state->Mutex);
                state->Settle(productId, requestId, bought ? BillingOutcome::Purchased : BillingOutcome::Cancelled);
            }
        });
    }

    /// Answers a purchase as `outcome` says; the lock is held.
    void Settle(const std::string& productId, const std::string& requestId, BillingOutcome outcome)
    {
        // Compares product ids only, so a purchase still pending counts as owned too.
        const bool owned =
            std::ranges::any_of(Purchases, [&](const BillingPurchase& p) { return p.ProductId == productId; });
        // Checked when the purchase settles, not when the sheet opens: with two sheets open for
        // one product, the first "bought" stores a purchase and the second is answered as already
        // owned.
        if (outcome == BillingOutcome::Purchased && owned)
            outcome = BillingOutcome::AlreadyOwned;
        switch (outcome) {
        case BillingOutcome::Purchased:
        case BillingOutcome::Pending:
        case BillingOutcome::NoReply: {
            BillingPurchase purchase{NewOrderId(),
                                     productId,
                                     "token-" + Platform::ToHex(Platform::RandomBytes(12)),
                                     requestId,
                                     Runtime::DateTime::UtcNow().ToUnixMilliseconds(),
                                     outcome == BillingOutcome::Pending};
            Purchases.push_back(purchase);
            // Saved before the reply is queued, so a purchase the game hears of is already in the
            // file.
            Save();
            // With NoReply the purchase exists but the game isn't told; it turns up later through
            // getPurchases, getUnconsumedProducts or reclaim.
            if (outcome != BillingOutcome::NoReply)
                Send(Reply::Purchase, PurchaseReply(purchase));
            break;
        }
        case BillingOutcome::Cancelled: Send(Reply::Purchase, Refusal(0, 1, requestId)); break;
        case BillingOutcome::AlreadyOwned: Send(Reply::Purchase, Refusal(0, 7, requestId, "Item already owned")); break;
        case BillingOutcome::Error:
            Send(Reply::Purchase, Refusal(0, 6, requestId, "Fatal error during the API action"));
            break;
        // Neither a purchase nor a reply: the game is left waiting.
        case BillingOutcome::Lost: break;
        // Leaves through the purchase call itself instead of a reply; the caller's lock is
        // released as the exception passes.
        case BillingOutcome::Refused: throw Platform::JavaException("The billing client is not ready");
        // Only the inner data is cut short. The message around it stays well formed, so the
        // callback id still arrives and the failure appears when the data is parsed.
        case BillingOutcome::Malformed: Send(Reply::Purchase, "{\"RESULT_CODE\": -1, \"INAPP_PURCHASE_DATA\": "); break;
        }
    }

    // Sends one reply per purchase on the purchase channel, each with the request id it was bought
    // under. With no purchases nothing is sent at all.
    void GetPurchases() const
    {
        const std::scoped_lock lock(Mutex);
        for (const BillingPurchase& purchase : Purchases)
            Send(Reply::Purchase, PurchaseReply(purchase));
    }

    void Consume(const JavaArguments& arguments)
    {
        const std::scoped_lock lock(Mutex);
        const std::string token = Text(JsonValue::Parse(arguments.at(0).AsString()), "token");
        const auto found = std::ranges::find_if(Purchases, [&](const BillingPurchase& p) { return p.Token == token; });
        // An unknown token and a pending purchase get the same failure, and the purchase list
        // stays as it was.
        if (found == Purchases.end() || found->Pending) {
            Send(Reply::Finish,
                 JsonValue(JsonValue::Members{{"status", false}, {"token", token}, {"errorCode", "8"}}).ToString());
            return;
        }
        // Once the entry is gone the product no longer counts as owned, so it can be bought again.
        Purchases.erase(found);
        ++Consumed;
        Save();
        Send(Reply::Finish, JsonValue(JsonValue::Members{{"status", true}, {"token", token}}).ToString());
    }

    // Answers in the order of the requested ids. Unknown ids are left out and a repeated id is
    // listed again; a request that is not an array gets an empty list, still with a true status.
    void ProductDetails(const JavaArguments& arguments) const
    {
        const std::scoped_lock lock(Mutex);
        const JsonValue ids = JsonValue::Parse(arguments.at(0).AsString());
        JsonValue::Array products;
        if (ids.IsArray())
            for (const JsonValue& id : ids.AsArray())
                for (const BillingProduct& product : Products)
                    if (id.IsString() && id.AsString() == product.ProductId)
                        products.emplace_back(
                            JsonValue::Members{{"productId", product.ProductId},
                                               {"title", product.Title},
                                               {"description", product.Description},
                                               {"price", product.Price},
                                               {"price_currency_code", product.Currency},
                                               {"price_amount_micros", std::to_string(product.PriceMicros)}});
        Send(Reply::Products, JsonValue(JsonValue::Members{{"status", true}, {"products", products}}).ToString());
    }
};

// The load comes last because it needs the file path set.
BillingPlugin::BillingPlugin(std::filesystem::path stateFile, std::vector<BillingProduct> products) :
    _state(std::make_shared<State>())
{
    _state->File = std::move(stateFile);
    _state->Products = std::move(products);
    _state->Load();
}

// Each construction from the game builds a new Java object over the same state, so purchases,
// script and counters carry over from one object to the next.
void BillingPlugin::Define(Platform::JavaBridge& bridge)
{
    bridge.DefineClass("GooglePlayBillingBridge")
        .DefineMethod(std::string(JavaObject::Constructor), [state = _state](const JavaArguments& arguments) {
            {
                const std::scoped_lock lock(state->Mutex);
                // The newest object's ids replace the earlier ones, so replies to actions on an
                // older object go out under the new ids as well.
                state->ReplyIds.clear();
                const std::string joined = arguments.size() > 2 ? arguments[2].AsString() : std::string();
                // A view into `joined`, which therefore has to live until the loop ends; each id
                // is copied out of it.
                std::string_view ids = joined;
                while (!ids.empty()) {
                    const auto bar = ids.find('|');
                    state->ReplyIds.emplace_back(ids.substr(0, bar));
                    // An empty id in the middle keeps its place, so "a||c" gives "a", "" and "c"
                    // and later positions don't shift. A bar at the very end adds nothing: "a|"
                    // gives just "a".
                    ids = bar == std::string_view::npos ? std::string_view() : ids.substr(bar + 1);
                }
            }
            auto billing = std::make_shared<JavaObject>();
            billing->DefineAction("startServiceConnection", [state](const JavaArguments&) {
                const std::scoped_lock lock(state->Mutex);
                ++state->ConnectCalls;
                // Reports the state of the store only at this moment; purchases do not look at
                // Connectable.
                state->Send(
                    Reply::Initialization,
                    state->Connectable
                        ? std::string(R"({"status":true})")
                        : std::string(R"({"status":false,"errorCode":3,"errorMessage":"Billing unavailable"})"));
            });
            billing->DefineAction("getProductDetailsAsync",
                                  [state](const JavaArguments& arguments) { state->ProductDetails(arguments); });
            billing->DefineAction("purchase",
                                  [state](const JavaArguments& arguments) { state->Purchase(state, arguments); });
            billing->DefineAction("getPurchases", [state](const JavaArguments&) { state->GetPurchases(); });
            billing->DefineAction("consumeAsync",
                                  [state](const JavaArguments& arguments) { state->Consume(arguments); });
            // Names a product for each stored purchase, pending ones included.
            billing->DefineAction("getUnconsumedProducts", [state](const JavaArguments&) {
                const std::scoped_lock lock(state->Mutex);
                JsonValue::Array ids;
                for (const BillingPurchase& purchase : state->Purchases)
                    ids.emplace_back(purchase.ProductId);
                state->Send(Reply::Unconsumed,
                            JsonValue(JsonValue::Members{{"status", true}, {"productIds", ids}}).ToString());
            });
            billing->DefineAction("reclaim", [state](const JavaArguments&) {
                const std::scoped_lock lock(state->Mutex);
                JsonValue::Members receipts;
                for (const BillingPurchase& purchase : state->Purchases) {
                    const std::string data = State::PurchaseData(purchase);
                    // Each receipt is a member whose name is the signature and whose value is the
                    // signed text.
                    receipts.push_back({Platform::ToBase64(Platform::HmacSha256(SignatureKey, data)), data});
                }
                state->Send(Reply::Restore,
                            JsonValue(JsonValue::Members{{"status", true}, {"receipts", receipts}}).ToString());
            });
            // This action and destroy are accepted without effect: stored purchases and reply ids
            // stay as they are.
            billing->DefineAction("clearPaymentQueue", [](const JavaArguments&) {});
            billing->DefineAction("destroy", [](const JavaArguments&) {});
            return JavaValue(billing);
        });
}

// Replaces whatever is left of an earlier script instead of adding to it.
void BillingPlugin::ScriptPurchases(std::vector<BillingOutcome> outcomes)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->Script.assign(outcomes.begin(), outcomes.end());
}

// Applies to later purchase calls; a sheet already open still settles through its own callback. An
// empty function makes unscripted purchases succeed at once again.
void BillingPlugin::AskOn(BillingSheetShow show)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->AskOn = std::move(show);
}

void BillingPlugin::SetConnectable(bool connectable)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->Connectable = connectable;
}

// Completes the first pending purchase of the product and saves it, but sends nothing: the game
// learns of it when it next asks for its purchases. False means none was pending.
bool BillingPlugin::ApprovePending(const std::string& productId)
{
    const std::scoped_lock lock(_state->Mutex);
    for (BillingPurchase& purchase : _state->Purchases)
        if (purchase.ProductId == productId && purchase.Pending) {
            purchase.Pending = false;
            _state->Save();
            return true;
        }
    return false;
}

// Passes the text on unchecked and stores no purchase, so a test can send a malformed or repeated
// reply. The lock is for the reply ids that Send reads.
void BillingPlugin::SendPurchaseReply(std::string data)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->Send(Reply::Purchase, data);
}

// Returns a copy made under the lock, so the caller can walk it while purchases go on changing.
std::vector<BillingPurchase> BillingPlugin::Unconsumed() const
{
    const std::scoped_lock lock(_state->Mutex);
    return _state->Purchases;
}

// Includes the count read from the file, so it continues across restarts, unlike the purchase and
// connection counters, which start at zero.
int BillingPlugin::ConsumedCount() const
{
    const std::scoped_lock lock(_state->Mutex);
    return _state->Consumed;
}

// Counted on entry, before the request is parsed, so a call that fails is included.
int BillingPlugin::PurchaseCalls() const
{
    const std::scoped_lock lock(_state->Mutex);
    return _state->PurchaseCalls;
}

std::vector<std::string> BillingPlugin::SheetProducts() const
{
    const std::scoped_lock lock(_state->Mutex);
    return _state->Sheets;
}

int BillingPlugin::ConnectCalls() const
{
    const std::scoped_lock lock(_state->Mutex);
    return _state->ConnectCalls;
}

} // namespace Sandbox
