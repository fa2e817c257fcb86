/*
 * Runs the mobile billing service against a sandbox of the store and the game server inside the
 * test process. SandboxWebService turns each request into a sandbox call and brings the reply back
 * through the main loop, while BillingFixture builds the service, imitates restarts and a change
 * of device, and collects the results. The sandbox outlives every Start(), so accounts and their
 * chips carry over. Log lines, reports and events are gathered for ObservableTexts(), which ends
 * the logging and so belongs at the end of a test.
 */
#include "BillingFixture.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Billing/GamePurchaseTracker.h"
#include "Packages/CorvaneCore/Text/HttpUtility.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Java/JavaBridge.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core::Testing {

namespace {

// The amount of chips travels as text in Interval, for example "120000".
ProductItem Product(std::string id, std::string amount)
{
    ProductItem product;
    product.Id = std::move(id);
    product.Interval = std::move(amount);
    return product;
}

} // namespace

// The reply takes two turns of the loop: one in which the server handles the request, one in which
// the caller hears of it. The caller is never called back from within Send, and between the turns
// the server has already acted. The service has to outlive the posted work, which refers to it.
void SandboxWebService::Send(Request request, ReplyReader read, FailureCallback onFailure)
{
    auto http = std::make_shared<Sandbox::HttpRequest>();
    http->Method = request->Method() == HttpMethod::Get ? "GET" : "POST";
    http->Path = "/" + request->EndPoint();
    std::string form;
    for (const auto& [name, value] : request->GetParameters()) {
        form += form.empty() ? "" : "&";
        // Names and values are encoded one by one, so an "&" or "=" inside a value can't split the
        // form. A GET passes its parameters unencoded in the query and any other method sends the
        // form as its body.
        form += Corvane::Core::HttpUtility::UrlEncode(name) + "=" + Corvane::Core::HttpUtility::UrlEncode(value);
        if (request->Method() == HttpMethod::Get)
            http->Query.emplace_back(name, value);
    }
    http->Headers = {{"token", _token}, {"content-type", "application/x-www-form-urlencoded"}};
    if (request->Method() != HttpMethod::Get)
        http->Body = form;
    http->ReadForm();
    Runtime::MainLoop::Post([this, http, read = std::move(read), onFailure = std::move(onFailure)] {
        const Sandbox::HttpReply reply = _api.Handle(*http);
        Runtime::MainLoop::Post([reply, read, onFailure] {
            if (reply.Status != 200) {
                onFailure(WebError("Send Request Error", reply.Body));
                return;
            }
            // Only the reading is inside the try. A reply that can't be read becomes a failure,
            // while an exception thrown by the caller's own handler in deliver() is not reported
            // as a failed request.
            std::function<void()> deliver;
            try {
                // A body without content is passed on as no reply at all.
                deliver = read(reply.Body.empty() ? std::nullopt : std::optional(reply.Body));
            } catch (const std::exception& error) {
                onFailure(WebError("Send Request Error", std::string(error.what())));
                return;
            }
            deliver();
        });
    });
}

void RecordingCrashReports::LogException(std::exception_ptr exception)
{
    // The content of an exception_ptr can be reached only by throwing it again, so the pointer
    // must not be null.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Reports.emplace_back(error.what());
    }
}

BillingFixture::BillingFixture()
{
    Platform::Settings logSettings;
    logSettings.Set(std::string(Logger::EncryptionKeySetting), Platform::ToHex("0123456789abcdef"));
    logSettings.Set(std::string(Logger::InitializationVectorSetting), Platform::ToHex("fedcba9876543210"));
    Logger::Init(_folder.Path() / "logs", logSettings);
    // Remembers that Terminate() is still due, as either ObservableTexts() or the destructor may
    // be the one to call it.
    _logging = true;
    _logSubscription = Logger::Subscribe([this](auto, const std::string& line) {
        // The lock lets lines arrive from another thread while a test reads the list.
        std::lock_guard lock(_linesMutex);
        _lines.push_back(line);
    });
    _console = Runtime::Console::OnMessage().AddUntilRemoved([this](const Runtime::ConsoleMessage& message) {
        std::lock_guard lock(_linesMutex);
        _lines.push_back(message.Text + message.Trace);
    });

    _api = std::make_unique<Sandbox::GameWebApi>(_sandbox, Sandbox::GameWebOptions{});
    // The order matters from here on: the account gives the id, the id gives the session token,
    // and the web service needs both the token and the api made above.
    _uid = _sandbox.SignIn(Sandbox::AccountKind::Guest, "device-1").Account.Uid;
    _web = New<SandboxWebService>(*_api, _sandbox.IssueSession(_uid).WebToken);
    _user->UserId = std::to_string(_uid);
    _user->CurrentContext = ContextType::Menu;
    // The game offers two products, while the store in Start() also knows RetiredChips, which
    // allows a purchase of something no longer on offer.
    _products->Chips = {Product(Chips, "120000"), Product(OtherChips, "20000")};
    Start();
}

BillingFixture::~BillingFixture()
{
    // The service goes first, so that whatever it logs while closing still finds a running logger.
    if (_service)
        _service->Dispose();
    _service.reset();
    if (_logging)
        Logger::Terminate();
}

void BillingFixture::Start()
{
    // Every start gets a new bridge, and the billing plugin has to be defined on it before the
    // service is initialized.
    Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
    std::filesystem::create_directories(_device);
    // The file lies in the device folder, so Restart() comes back to the same path and another
    // device gets a new one. Prices are given in millionths as well: $4.99 is 4'990'000.
    _billing = std::make_unique<Sandbox::BillingPlugin>(
        _device / "billing.json",
        std::vector<Sandbox::BillingProduct>{{Chips, "120,000 chips", "A bag of chips", "$4.99", "USD", 4'990'000},
                                             {OtherChips, "20,000 chips", "A few chips", "$0.99", "USD", 990'000},
                                             {RetiredChips, "5,000 chips", "Old chips", "$0.49", "USD", 490'000}});
    _billing->Define(Platform::Get<Platform::JavaBridge>());
    _service = New<MobileBillingService>(
        MobileBillingService::Services{.ThreadDispatcher = New<Corvane::Core::NovumThreadDispatcher>(),
                                       .ServiceClient = nullptr,
                                       .Preferences = _preferences,
                                       .Tracker = New<GamePurchaseTracker>(_tracking, _user),
                                       .Products = _products,
                                       .User = _user,
                                       .Web = _web,
                                       .Platform = Corvane::Core::DevicePlatform::Android,
                                       .PersistentDataPath = _device.string(),
                                       .CrashReports = _crashes,
                                       .RemoteLogger = _remote,
                                       .GooglePublicKey = std::string(392, 'K'),
                                       .FindResource = [](const std::string&) { return std::nullopt; }});
    _service->Initialize();
    _service->Purchaser()->PurchaseCompleted.AddForEventLifetime(
        [this](const Corvane::Payments::IAP::PurchaseCompleteEventArgs& args) { _completed.push_back(args); });
    _service->OnUnawaitedPurchaseCompleted.AddForEventLifetime(
        _service.get(), [this](const std::string& productId) { _unawaited.push_back(productId); });
}

// Imitates closing and reopening the app: user, preferences, session and device folder stay, while
// service, plugin and loop are new. The service is disposed before the plugin it uses is
// destroyed, and the loop restarts while neither exists.
void BillingFixture::Restart()
{
    _service->Dispose();
    _service.reset();
    _billing.reset();
    RestartLoop();
    Start();
}

void BillingFixture::SwitchToAnotherDevice()
{
    _service->Dispose();
    _service.reset();
    _billing.reset();
    RestartLoop();
    // Start() creates the folder. With a new guest account, token, user and preferences, nothing
    // stored on the first device is within reach of the new service.
    _device = _folder.Path() / "device-2";
    _uid = _sandbox.SignIn(Sandbox::AccountKind::Guest, "device-2").Account.Uid;
    _web = New<SandboxWebService>(*_api, _sandbox.IssueSession(_uid).WebToken);
    _user = New<UserModel>();
    _user->UserId = std::to_string(_uid);
    _user->CurrentContext = ContextType::Menu;
    _preferences = New<Corvane::Core::InMemoryPreferences>();
    _successes.clear();
    _failures.clear();
    Start();
}

// Only starts the purchase; _successes or _failures is filled later, so a test runs the loop, for
// instance with Settle(), before it looks.
void BillingFixture::Buy(const std::string& productId)
{
    _service->PurchaseItem(
        Product(productId, ""), [this](BillingResult result) { _successes.push_back(std::move(result)); },
        [this](BillingStatus status) { _failures.push_back(status); });
}

void BillingFixture::Settle(Runtime::TimeSpan limit)
{
    RunUntil(
        [this] {
            const auto purchaser = _service->Purchaser();
            const auto store = std::dynamic_pointer_cast<Corvane::Payments::IAP::GooglePlayStore>(purchaser->Store());
            // The store is touched only after the initialized check has passed, as && stops at the
            // first false. Settled means nothing is queued in the store, waiting to be saved or
            // waiting to be completed.
            return purchaser->GetDiagnosticInfo().IsStoreInitialized && store->QueuedPurchases() == 0 &&
                   purchaser->GetDiagnosticInfo().PendingSave == 0 && purchaser->GetPendingCompletionCount() == 0;
        },
        limit);
    // A reply from the sandbox needs two turns of the loop, so a few more steps let callbacks that
    // are already posted run.
    Step(10);
}

std::int64_t BillingFixture::SandboxChips() const
{
    // Read from the server's account and not from the client's model, so it shows what was really
    // credited. The id must belong to a signed-in account.
    return _sandbox.Find(_uid)->Chips;
}

std::vector<std::string> BillingFixture::ObservableTexts()
{
    if (_logging) {
        // Ends the logging before the lines are copied, so that the copy is final, and clears the
        // flag so that the destructor does not end it again.
        Logger::Terminate();
        _logging = false;
    }
    std::vector<std::string> texts;
    {
        std::lock_guard lock(_linesMutex);
        texts = _lines;
    }
    for (const auto& event : _remote->Events)
        texts.push_back(event.Message + " " +
                        (event.Parameters ? Corvane::Core::Variant(*event.Parameters).ToString() : std::string()));
    texts.insert(texts.end(), _crashes->Reports.begin(), _crashes->Reports.end());
    // The fields are joined without a separator, which is enough to search them for a text but not
    // to take them apart again.
    for (const AnalyticsEvent& event : _tracking->Events)
        texts.push_back(event.Counter + event.Kingdom + event.Phylum + event.Class + event.Family + event.Genus +
                        event.Attribute);
    return texts;
}

} // namespace Quadrel::Core::Testing
