/*
 * Gives tests a sign-in package that runs on real service clients but talks to an in-process
 * sandbox. A request made by the package waits in SandboxWebClient until `RunFrame` pumps it into
 * the maker API, and the reply then reaches the code that waits for it. `Restart` rebuilds the
 * package on the same data folder, while the sandbox, the web client and the recorders live on.
 * Tests steer a run through plain fields of the web client, the scripted channel and the
 * callbacks, and read the outcome from the recorded calls, counts and console lines.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AccountStorePreferences.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/ProtectedPreferences.h"
#include "Packages/CorvaneAuthentication/SingularSsoTokenStoreWrappingMultiple.h"
#include "Packages/CorvaneAuthentication/SsoTokenStorePreferences.h"
#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Storage/NovumPreferences.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneServices/Common/ServiceClient.h"
#include "Packages/CorvaneTrack/JsonTrackCallFactory.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Console.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/MakerApi.h"
#include "tests/Packages/CorvaneServices/ScriptedWebClient.h"

#include <deque>
#include <fstream>
#include <sstream>

namespace Corvane::Testing {

/// The tracking service as a list of the calls it was given, as their JSON texts.
class RecordingTrackService final : public Services::Track::TrackServiceBase
{
public:
    // The operations that answer here do so without recording anything; an entry in `Calls` comes
    // from `LogCall`.
    void SendImmediately() override {}
    Task<Core::Result<>> LogMessage(Services::Track::MessageCall) override { return Succeeded(); }
    Task<Core::Result<>> LogMessageClick(Services::Track::MessageClickCall) override { return Succeeded(); }
    Task<Core::Result<>> LogWindowsAdTracking(bool) override { return Succeeded(); }
    Task<Services::Track::SendKeyResult> BuildSendKey(Services::Track::BuildSendKeyCall) override { return {}; }
    Task<Services::Track::SendKeyResult> RebuildSendKey(Services::Track::RebuildSendKeyCall) override { return {}; }
    Task<Services::Track::AnalyticsFlowResult> GetAnalyticsFlow(std::string) override { return {}; }
    Task<Services::Track::AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(std::string) override { return {}; }
    Task<Services::Track::TrackMultiResult> LogMulti(std::optional<Services::Track::TrackCalls>) override { return {}; }
    Task<Services::Track::TrackMultiResult> LogMultiCount(std::optional<Services::Track::TrackCalls>) override
    {
        return {};
    }
    Task<Services::Track::LogBatchOutcome> LogBatch(std::optional<Services::Track::TrackCalls>) override { return {}; }
    Task<Services::Track::TrackEventResult> LogEvent(Services::Track::TrackEventPtr) override { return {}; }
    Task<Services::Track::TrackEventResult> LogEvent(std::optional<std::string>, std::string,
                                                     std::optional<Core::VariantMap>) override
    {
        return {};
    }
    Task<Services::Track::LogEventsOutcome> LogEvents(std::optional<Services::Track::TrackEvents>) override
    {
        return {};
    }
    std::shared_ptr<Services::Track::TrackCallFactoryBase> GetTrackCallFactory() override { return _factory; }
    std::optional<std::int64_t> AppLoadId() override { return std::nullopt; }
    std::optional<std::int64_t> CurrentAppLoadId() override { return std::nullopt; }
    std::optional<std::int64_t> InitializeAppLoadId(std::string, bool) override { return std::nullopt; }
    std::optional<std::int64_t> RefreshAppLoadId(std::string, bool) override { return std::nullopt; }
    std::optional<std::string> CurrentVyid() override { return std::nullopt; }
    std::optional<std::string> CurrentPlayerId() override { return std::nullopt; }

    std::vector<std::string> Calls;

protected:
    // The one place that fills `Calls`. A null call answers success but leaves no entry, and the
    // kind of call is not kept.
    Task<Core::Result<>> LogCall(std::shared_ptr<Services::Track::JsonTrackCall> call,
                                 const Services::Track::CallKind&) override
    {
        if (call)
            Calls.push_back(call->ToString());
        return Succeeded();
    }

private:
    std::shared_ptr<Services::Track::TrackCallFactoryBase> _factory =
        std::make_shared<Services::Track::JsonTrackCallFactory>();
};

/// Answers the kit's web requests with the sandbox's maker API, in the frame after they were sent, unless the test
/// has taken the network away or makes the service keep silent.
class SandboxWebClient final : public Core::StoredWebClient
{
public:
    static constexpr std::string_view BaseUrl = "https://maker.sandbox/";

    enum class Network { Up, Offline, Silent };

    explicit SandboxWebClient(Sandbox::MakerApi& api) : _api(api) {}

    // Requests of this form get null and are not queued, so `Pump` does not see them.
    std::shared_ptr<Core::WebRequestBase> CreateRequest(std::string, std::optional<Core::WebHeaders>) override
    {
        return nullptr;
    }
    std::shared_ptr<Core::WebRequestBase> CreateRequest(Core::WebMethod method, std::string url,
                                                        std::optional<std::string> payload) override
    {
        auto request = New<ScriptedRequest>(method, std::move(url), std::move(payload));
        // Queued when created, not when sent, so `Pump` has to ask each request whether it has
        // been sent. The queue shares ownership with the caller.
        _open.push_back(request);
        return request;
    }
    void Dispose() override {}

    /// Answers what was sent so far.
    void Pump()
    {
        // The queue is swapped out before the loop, because an answer can run code that creates
        // the next request. That request lands in the fresh `_open` and waits for the next `Pump`,
        // and the list being walked does not change.
        std::vector<std::shared_ptr<ScriptedRequest>> open;
        open.swap(_open);
        for (const auto& request : open) {
            // A request that already has its answer is dropped from the queue here.
            if (request->IsAnswered())
                continue;
            // Unsent requests stay queued for a later frame. Silent keeps sent ones too, so the
            // caller's timeout can run out; if the test sets the state back to Up, those still
            // unanswered are served by the next `Pump`.
            if (!request->HasSent() || State == Network::Silent) {
                _open.push_back(request);
                continue;
            }
            if (State == Network::Offline) {
                request->Fail(Core::WebError::NoInternet);
                continue;
            }
            Sandbox::HttpRequest sent;
            sent.Method = Core::WireName(request->Method());
            // Cuts the 22 characters of `BaseUrl`, final slash included, so the path starts
            // without a slash, as in "vyis/v2/app/1/migrate". The prefix is not compared, so this
            // relies on the client building its addresses from the `BaseUrl` that `MakeSettings`
            // gives it.
            sent.Path = request->Url().substr(BaseUrl.size());
            for (const auto& [name, value] : request->Headers()) {
                // HTTP header names ignore case, so they are brought to one form: "Content-Type"
                // becomes "content-type". The cast to unsigned char is needed because tolower is
                // undefined for negative values.
                std::string lower = name;
                for (char& c : lower)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                sent.Headers.emplace_back(std::move(lower), value);
            }
            // A request without a payload reaches the sandbox with an empty body.
            sent.Body = request->Bytes().value_or("");
            const Sandbox::HttpReply reply = _api.Handle(sent);
            Core::WebHeaders headers;
            for (const auto& [name, value] : reply.Headers)
                headers.Set(name, value);
            request->Reply(reply.Status, reply.Body, headers);
        }
    }

    void CancelOpen()
    {
        // Walks `_open` itself, without the swap that `Pump` makes, so failing a request here must
        // not lead to a new one. The fixture calls this after it has disposed the context.
        for (const auto& request : _open)
            request->Fail(Core::WebError::Canceled);
        _open.clear();
    }

    // Read when `Pump` runs, not when a request is sent: one sent while Up still fails if the test
    // goes Offline before the next frame.
    Network State = Network::Up;

private:
    Sandbox::MakerApi& _api;
    std::vector<std::shared_ptr<ScriptedRequest>> _open;
};

/// A login channel whose sign-in answers what the test scripts: credentials, or a failure of the channel.
class ScriptedLoginChannel final : public Authentication::LoginChannelBase
{
public:
    ScriptedLoginChannel(Authentication::AuthenticationMethod method, std::string identifier, std::string secret) :
        Identifier(std::move(identifier)), Secret(std::move(secret)), _method(method)
    {}

    Authentication::AuthenticationMethod Method() const override { return _method; }
    bool SupportsFrictionless() const override { return true; }
    Task<bool> IsAuthenticated() override { return Task<bool>::FromResult(SignedIn); }
    Task<LoginResult> Login() override
    {
        // Counts attempts, so a scripted failure counts too.
        ++Logins;
        // `Failure` is not used up: each login fails until the test clears it. A failed login
        // leaves `SignedIn` as it was.
        if (Failure)
            return Task<LoginResult>::FromResult(LoginResult::Error(
                Authentication::LoginChannelErrorInfo{*Failure, std::nullopt}, "the channel said no"));
        SignedIn = true;
        return Task<LoginResult>::FromResult(
            LoginResult::Success(Authentication::LoginCredentials{_method, Identifier, Secret, std::nullopt}));
    }
    // Shares the count and the scripted answer with `Login`, so `Logins` does not tell which of
    // the two was called.
    Task<LoginResult> LoginFrictionless() override { return Login(); }
    Task<LogoutResult> Logout() override
    {
        ++Logouts;
        SignedIn = false;
        return Task<LogoutResult>::FromResult(LogoutResult::Success());
    }

    std::string Identifier;
    std::string Secret;
    std::optional<Authentication::LoginChannelFailure> Failure;
    bool SignedIn = false;
    int Logins = 0;
    int Logouts = 0;

private:
    Authentication::AuthenticationMethod _method;
};

/// The account sign-in package on real service clients against the sandbox's identity service, with the stores on
/// protected preferences in a data folder that a test can restart.
class SandboxIdentityFixture : public LoopTest
{
protected:
    static constexpr TimeSpan ServiceTimeout = TimeSpan::FromSeconds(10);

    // The members below are built by the time this body runs, so the first context can use them.
    // `_channels` is still empty then; a test that needs channels fills it and calls `Restart`
    // again.
    SandboxIdentityFixture() { Restart(); }
    ~SandboxIdentityFixture() override
    {
        // The context is disposed before the open requests are failed, so the cancellations arrive
        // at a package that has already been shut down.
        if (_context)
            _context->Dispose();
        _web->CancelOpen();
    }

    void RunFrame(TimeSpan elapsed) override
    {
        // Replies are handed over before the loop's own frame, so that frame can act on them. What
        // it sends in turn waits for the next `RunFrame`.
        _web->Pump();
        LoopTest::RunFrame(elapsed);
    }

    std::shared_ptr<Services::ServicesSettings> MakeSettings()
    {
        Services::ServicesSettings::Builder builder;
        // The same text as the id that `Restart` gives the two stores.
        builder.CorvaneAppId = "1";
        builder.CorvaneServiceUrl = std::string(SandboxWebClient::BaseUrl);
        builder.ServiceTimeoutTimeSpan = ServiceTimeout;
        builder.ThreadDispatcher = _dispatcher;
        return builder.Build();
    }

    /// A new context on the same data folder and sandbox, as after a start of the app.
    void Restart(std::shared_ptr<const Authentication::AuthenticationFlowSettings> settings = nullptr)
    {
        // Disposed first, since the lines below replace the preferences and stores that the old
        // context was built on. Requests still open in `_web` are not cancelled here, and recorded
        // tracking calls and callback counts run on over a restart.
        if (_context)
            _context->Dispose();
        _players = std::make_unique<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
        // Holds a raw pointer into `_players`, so it has to be rebuilt each time `_players` is.
        // The protected store is reused, so values sealed before the restart can still be opened.
        _preferences =
            New<Authentication::ProtectedPreferences>(New<Core::NovumPreferences>(_players.get()), _protected);
        _accounts = New<Authentication::Impl::AccountStorePreferences>(_preferences, "1");
        _ssoTokens = New<Authentication::Impl::SingularSsoTokenStoreWrappingMultiple>(
            New<Authentication::Impl::SsoTokenStorePreferences>(_preferences, "1"));
        _client = Services::ServiceClient::Create(_web, MakeSettings(), New<Core::DeviceInfoDefault>());
        _identity = New<Services::IdentityService>(_client, Services::ServiceEnvironment::Production);
        _messaging = New<Services::MessagingService>(_client, New<Core::DeviceInfoDefault>());
        _tracking = New<Authentication::Impl::AuthenticationFlowTracking>(_track);
        // Null stands for default settings on the recording callbacks. A test that passes its own
        // settings has to name the callbacks it wants there.
        if (!settings)
            settings = Authentication::AuthenticationFlowSettings::Builder(_callbacks).Build();
        _context = New<Authentication::AuthenticationFlowContext>(settings, _accounts, _ssoTokens, _tracking, _identity,
                                                                  _messaging, _client, _channels, false);
    }

    // Belongs to the current context, so fetch it again after `Restart` instead of keeping the
    // reference.
    Authentication::CommandLauncher& Launcher() { return _context->Launcher(); }

    /// The preference file as it lies on the disk.
    std::string RawPreferences()
    {
        // Saves first, so that values still held in memory are in the file when it is read.
        _players->Save();
        std::ifstream file(_folder.Path() / "prefs.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// Every text a secret might leak into: the console, the tracking calls and the raw preference file.
    std::string Everything()
    {
        // Meant to be searched for text that must not appear. The line break after each console
        // and tracking entry keeps the end of one and the start of the next from forming a false
        // match.
        std::string all = RawPreferences();
        for (const auto& line : _console)
            all += line + "\n";
        for (const auto& call : _track->Calls)
            all += call + "\n";
        return all;
    }

    /// The second-version callbacks that this package's flows talk to, recording the notifications.
    class RecordingCallbacks final : public Authentication::V2::AuthenticationFlowCallbacksBase
    {
    public:
        Task<Authentication::SecurityMethodChoice> OnHandleSecurityChallenge(std::string,
                                                                             Services::SecurityChallengeInfo) override
        {
            // Counted before the choice is looked at, so cancelled challenges are included.
            ++Challenges;
            if (!Choice)
                return Task<Authentication::SecurityMethodChoice>::Canceled();
            return Task<Authentication::SecurityMethodChoice>::FromResult(*Choice);
        }
        void OnPromptUserAccountLogin(std::shared_ptr<Authentication::V2::CorvaneAccountLoginFlowBase> flow) override
        {
            // The prompt is kept, not answered, so the test has to drive it. Login, email change
            // and a kept attribution prompt share this one field, and a later prompt replaces an
            // earlier one.
            LoginFlow = std::move(flow);
        }
        void OnPromptAuthCode(std::shared_ptr<Authentication::V2::CorvaneAccountAuthCodeFlowBase> flow) override
        {
            CodeFlow = std::move(flow);
        }
        void OnPromptEmailChange(std::shared_ptr<Authentication::V2::CorvaneAccountLoginFlowBase> flow) override
        {
            LoginFlow = std::move(flow);
        }
        Task<> OnPromptEmailAttribution(std::shared_ptr<Authentication::V2::CorvaneAccountLoginFlowBase> flow,
                                        std::string currentEmail) override
        {
            // In this case `AttributionEmail` and `LoginFlow` keep their earlier values.
            if (!KeepAttributionPrompt)
                return Authentication::V2::AuthenticationFlowCallbacksBase::OnPromptEmailAttribution(std::move(flow),
                                                                                                     currentEmail);
            AttributionEmail = std::move(currentEmail);
            LoginFlow = std::move(flow);
            // The task is complete at once, although the prompt itself stays open in `LoginFlow`
            // for the test to answer.
            return Task<>::Completed();
        }
        void OnPromptCaptcha(std::shared_ptr<Authentication::CaptchaChallengeFlowBase> flow) override
        {
            CaptchaUrls.push_back(flow->CaptchaUrl());
            std::optional<std::string> token = CaptchaToken;
            // A queued answer wins over `CaptchaToken` even when it is empty. With answers {none,
            // "b"} and token "a", the first captcha is cancelled, the second gets "b" and the
            // third gets "a".
            if (!CaptchaAnswers.empty()) {
                token = CaptchaAnswers.front();
                CaptchaAnswers.pop_front();
            }
            if (token)
                flow->CompleteChallenge(token);
            else
                flow->Cancel();
        }
        Task<Authentication::RecoveryChoice> OnPromptAccountRecovery(std::optional<Authentication::AccountDetails>,
                                                                     Authentication::AttachConflict conflict,
                                                                     Authentication::AuthenticationMethod) override
        {
            Conflicts.push_back(conflict);
            // Runs after the conflict is recorded and before `Recovery` is read, so a test can
            // change the state, or the choice itself, while the player would still be deciding.
            if (BeforeRecoveryAnswer)
                BeforeRecoveryAnswer();
            return Task<Authentication::RecoveryChoice>::FromResult(Recovery);
        }
        void OnGameAccountChanged(const std::optional<Authentication::AccountDetails>& current,
                                  const std::optional<Authentication::AccountDetails>& old) override
        {
            // The new account comes first in each pair, the previous one second.
            Changes.emplace_back(current, old);
        }
        Task<> OnVyisTokenExpired(std::optional<Authentication::AccountDetails>) override
        {
            ++Expired;
            return Task<>::Completed();
        }
        Task<> OnVyisTokenInvalid(std::optional<Authentication::AccountDetails>) override
        {
            ++Invalid;
            return Task<>::Completed();
        }

        std::vector<
            std::pair<std::optional<Authentication::AccountDetails>, std::optional<Authentication::AccountDetails>>>
            Changes;
        int Expired = 0;
        int Invalid = 0;
        int Challenges = 0;
        /// How the player answers a security challenge; none cancels it.
        std::optional<Authentication::SecurityMethodChoice> Choice;
        /// The token a solved captcha gives; none cancels the captcha.
        std::optional<std::string> CaptchaToken;
        /// Answers used one by one before `CaptchaToken`.
        std::deque<std::optional<std::string>> CaptchaAnswers;
        std::vector<std::string> CaptchaUrls;
        Authentication::RecoveryChoice Recovery = Authentication::RecoveryChoice::AttachConflictPassthrough;
        std::vector<Authentication::AttachConflict> Conflicts;
        std::function<void()> BeforeRecoveryAnswer;
        /// Off, the attribution prompt gets the base answer, which declines it.
        bool KeepAttributionPrompt = false;
        std::string AttributionEmail;
        /// The prompts the package has opened, for the test to drive.
        std::shared_ptr<Authentication::V2::CorvaneAccountLoginFlowBase> LoginFlow;
        std::shared_ptr<Authentication::V2::CorvaneAccountAuthCodeFlowBase> CodeFlow;
    };

    // The order of these members matters: the API works on the state, the web client holds a
    // reference to the API, and the stores need the folder. They are built from the top and
    // destroyed from the bottom, so each outlives what depends on it.
    Sandbox::State _state;
    Sandbox::MakerApi _api{_state, Sandbox::MakerApiOptions{1}};
    std::shared_ptr<SandboxWebClient> _web = New<SandboxWebClient>(_api);
    std::shared_ptr<Core::NovumThreadDispatcher> _dispatcher = New<Core::NovumThreadDispatcher>();
    TemporaryFolder _folder;
    // Made once for the whole test, unlike the player preferences, which `Restart` opens anew.
    std::shared_ptr<Platform::ProtectedStore> _protected =
        std::make_shared<Platform::ProtectedStore>(_folder.Path() / "key");
    std::unique_ptr<Platform::PlayerPreferences> _players;
    std::shared_ptr<Core::PreferencesBase> _preferences;
    std::shared_ptr<RecordingTrackService> _track = New<RecordingTrackService>();
    std::shared_ptr<RecordingCallbacks> _callbacks = New<RecordingCallbacks>();
    /// The channels of the next `Restart`.
    Authentication::LoginChannels _channels;
    std::shared_ptr<Authentication::AccountStoreBase> _accounts;
    std::shared_ptr<Authentication::SingularSsoTokenStoreBase> _ssoTokens;
    std::shared_ptr<Services::ServiceClient> _client;
    std::shared_ptr<Services::IdentityService> _identity;
    std::shared_ptr<Services::MessagingService> _messaging;
    std::shared_ptr<Authentication::AuthenticationFlowTrackingBase> _tracking;
    std::shared_ptr<Authentication::AuthenticationFlowContext> _context;
    std::vector<std::string> _console;
    // Being last, it is in place before the constructor's body calls `Restart`, so messages of the
    // first start are collected too. It is also destroyed before `_console`, which its handler
    // writes to.
    Subscription _consoleSubscription = Runtime::Console::OnMessage().AddUntilRemoved(
        [this](const Runtime::ConsoleMessage& message) { _console.push_back(message.Text); });
};

} // namespace Corvane::Testing
