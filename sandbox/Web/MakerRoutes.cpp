// The services of the maker's API that the game reaches.
#include "sandbox/Web/GameWebJson.h"
#include "sandbox/Web/MakerApi.h"

#include "Runtime/TimeSpan.h"

#include <charconv>
#include <ctime>

namespace Sandbox {
namespace {

// Error codes of the e-mail code service, as the client knows them.
constexpr int EmailCodeInvalid = 401;
// Answered by the send route when the address has no @ or the app in the path is not this one; a
// code that fails to redeem gets the constant above instead.
constexpr int EmailCodeUnknown = 999;

// Wraps the payload in the envelope that a service's accepted calls share. Without an argument
// "data" is still present, as an empty object, so a client that reads the member finds one.
HttpReply Succeeded(JsonValue data = JsonObject{})
{
    return HttpReply::Json(
        JsonObject{{"success", true}, {"http_code", 200}, {"status_code", 0}, {"data", std::move(data)}});
}

/// A service's own refusal, inside a 200 reply as the maker's services give it.
HttpReply Refused(int code, std::string category, std::string message)
{
    // The 400 stands only in the envelope's "http_code". A refusal carries "error_data" and no
    // "data", and its "status_code" is 1 where Succeeded has 0.
    return HttpReply::Json(
        JsonObject{{"success", false},
                   {"http_code", 400},
                   {"status_code", 1},
                   {"error_data",
                    JsonObject{{"code", code}, {"category", std::move(category)}, {"message", std::move(message)}}}});
}

/// Runs the handler with the body read as a JSON object, or refuses the request as the gateway does.
template <class Handler> Router::Handler WithBody(Handler handler)
{
    // The handler is captured by value because the returned closure outlives the Add call that
    // registers it. The parsed body is a local of one request, so a handler may use it only until
    // it returns and must copy what it keeps.
    return [handler](HttpRequest& request, const RouteValues& values) {
        JsonValue body;
        // A parse failure must end here as a reply; otherwise the exception would leave the
        // handler and reach the router.
        try {
            body = JsonValue::Parse(request.Body);
        } catch (const Platform::JsonException&) {
            return GatewayRefusal(400, "pbr.request.malformed", "The body is not JSON");
        }
        // A JSON null passes as well as an object, so a handler may be given a null body. An
        // array, a string, a number or a boolean is refused here, before the handler runs.
        if (!body.IsObject() && !body.IsNull())
            return GatewayRefusal(400, "pbr.request.malformed", "The body is not a JSON object");
        return handler(request, values, body);
    };
}

// Reads a text member. A missing member and one of another type both give an empty string, so
// callers test for emptiness: {"email": 5} reads the same as a body without "email".
std::string TextOf(const JsonValue& body, std::string_view member)
{
    const auto* value = body.Find(member);
    return value && value->IsString() ? value->AsString() : std::string();
}

// Counts the entries of a list member; a missing member or one that is not an array counts as 0,
// so a batch without its list is answered like an empty batch.
std::size_t CountOf(const JsonValue& body, std::string_view member)
{
    const auto* list = body.Find(member);
    return list && list->IsArray() ? list->AsArray().size() : 0;
}

// Builds one status 0 per entry, so that a batch reply has as many results as the batch had
// entries: a count of 3 gives three items under "data".
JsonValue StatusList(std::size_t count)
{
    JsonArray items;
    for (std::size_t i = 0; i < count; ++i)
        items.push_back(JsonObject{{"status_code", 0}});
    return JsonObject{{"data", std::move(items)}};
}

} // namespace

// Compares the path's app segment as text, not as a number: with app id 42, "42" matches while
// "042" does not.
bool MakerApi::IsOwnApp(const RouteValues& values) const
{
    return values["app"] == std::to_string(_options.AppId);
}

// Registers the log routes in two shapes: a single entry is answered with the service envelope, a
// batch with a bare list of statuses. Neither keeps what was logged; only the app in the path
// decides between acceptance and the gateway's 403.
void MakerApi::AddLogRoutes()
{
    auto single = [this](HttpRequest&, const RouteValues& values, const JsonValue&) {
        return IsOwnApp(values) ? Succeeded() : GatewayRefusal(403, "pbr.auth.appnotfound", "Unknown app");
    };
    // The entries are only counted, not looked at, so a malformed entry still gets its status 0.
    auto batch = [this](HttpRequest&, const RouteValues& values, const JsonValue& body) {
        return IsOwnApp(values) ? HttpReply::Json(StatusList(CountOf(body, "data")))
                                : GatewayRefusal(403, "pbr.auth.appnotfound", "Unknown app");
    };
    _router.Add("POST", "log/v1/app/{app}/level/{level}", WithBody(single));
    _router.Add("POST", "log/v1/app/{app}/levels", WithBody(batch));
    _router.Add("POST", "log/v1/app/{app}/perf/sn/{sn}/client/{client}/metric/{name}", WithBody(single));
    _router.Add("POST", "log/v1/app/{app}/perf/sn/{sn}/client/{client}/metrics", WithBody(batch));
}

// Registers the experiment service: assignments are looked up in the scripted _assignments, while
// reported events are acknowledged without being stored.
void MakerApi::AddExperimentRoutes()
{
    _router.Add(
        "POST", "optimize/v3/assignments", WithBody([this](HttpRequest&, const RouteValues&, const JsonValue& body) {
            JsonArray items;
            const auto* asked = body.Find("assignments");
            // Held through the whole loop, because found points into _assignments while its
            // variant and variables are copied into the reply.
            std::lock_guard lock(_mutex);
            for (const auto& entry : asked ? asked->AsArray() : JsonArray{}) {
                const auto name = TextOf(entry, "experiment");
                // An entry without a name gets no item at all, so the reply can be shorter than
                // the request; its items are matched by the experiment's name, not by position.
                if (name.empty())
                    continue;
                const auto found = _assignments.find(name);
                if (found == _assignments.end()) {
                    // An unknown experiment is an error of its own item. The loop goes on, so the
                    // other experiments of the same request still get their variants.
                    items.push_back(JsonObject{{"experiment", name},
                                               {"error", JsonObject{{"code", "EXPERIMENT_DOES_NOT_EXIST"},
                                                                    {"message", "No such experiment"}}}});
                    continue;
                }
                // Starts as an object rather than null, so an experiment without variables still
                // answers with "variables": {}.
                JsonValue variables = JsonObject{};
                for (const auto& [key, value] : found->second.Variables)
                    variables.Set(key, value);
                items.push_back(JsonObject{
                    {"experiment", name}, {"variant", found->second.Variant}, {"variables", std::move(variables)}});
            }
            return HttpReply::Json(JsonObject{{"data", std::move(items)}});
        }));

    _router.Add("POST", "optimize/v3/events", WithBody([](HttpRequest&, const RouteValues&, const JsonValue& body) {
                    // One success per event, in the order received, each carrying the experiment
                    // name of its event. The handler captures nothing, so it needs no lock.
                    JsonArray items;
                    const auto* events = body.Find("events");
                    for (const auto& event : events ? events->AsArray() : JsonArray{})
                        items.push_back(JsonObject{{"experiment", TextOf(event, "experiment")}, {"success", true}});
                    return HttpReply::Json(JsonObject{{"data", std::move(items)}});
                }));
}

void MakerApi::AddTrackingRoutes()
{
    // Every batch is taken whole; an empty list of results says so.
    _router.Add("POST", "track/events", WithBody([](HttpRequest&, const RouteValues&, const JsonValue& body) {
                    return HttpReply::Json(JsonObject{{"batches", static_cast<std::int64_t>(CountOf(body, "batches"))},
                                                      {"batchResults", JsonArray{}}});
                }));
    // A send key names one invitation; a rebuilt key names the same one again.
    _router.Add("POST", "track/buildSendKey", WithBody([this](HttpRequest&, const RouteValues&, const JsonValue& body) {
                    // Guards the counter, which is raised before use so that two requests cannot
                    // get the same number. With the counter at 4 and the channel "email" the key
                    // is sk-5-email.
                    std::lock_guard lock(_mutex);
                    return HttpReply::Text("sk-" + std::to_string(++_sendKeys) + "-" + TextOf(body, "channel"), 200);
                }));
    // Gives the old key back as plain text and leaves the counter alone; without "sendKeyOld" the
    // text is empty.
    _router.Add("POST", "track/rebuildSendKey", WithBody([](HttpRequest&, const RouteValues&, const JsonValue& body) {
                    return HttpReply::Text(TextOf(body, "sendKeyOld"), 200);
                }));
    // Every app of the sandbox is counted in its sandbox flow.
    auto flow = [](HttpRequest&, const RouteValues&, const JsonValue& body) {
        // The flow's name is derived from the body's "appId" alone, not checked against this app:
        // "42" gives sandbox_42. Both flow routes share this answer.
        return HttpReply::Json(JsonObject{
            {"data", JsonObject{{"analyticsFlow", "sandbox_" + TextOf(body, "appId")}, {"isSandbox", true}}}});
    };
    _router.Add("POST", "track/getAnalyticsFlow", WithBody(flow));
    _router.Add("POST", "track/getSandboxAndAnalyticsFlow", WithBody(flow));
    // Traced players are kept whatever the request names.
    _router.Add("POST", "splunkadmintool-staging/addToAllowplayers",
                WithBody([](HttpRequest&, const RouteValues&, const JsonValue&) { return Succeeded(); }));
    // The single calls of the tracking API: each is taken, and a multi call answers for each of its calls.
    _router.Add("POST", "track/{call}", WithBody([](HttpRequest&, const RouteValues& values, const JsonValue& body) {
                    const auto call = values["call"];
                    if (call == "logMulti") {
                        // The results are the strings "true", not JSON booleans, unlike the answer
                        // to a single call further down. Two entries under "data" give ["true",
                        // "true"].
                        JsonArray results;
                        for (std::size_t i = 0; i < CountOf(body, "data"); ++i)
                            results.emplace_back("true");
                        return HttpReply::Json(std::move(results));
                    }
                    // Has the same reply shape as track/events. Like logMulti it must be tested
                    // before the general case, which would accept the name by its prefix and
                    // answer a bare true.
                    if (call == "logBatch")
                        return HttpReply::Json(
                            JsonObject{{"batches", static_cast<std::int64_t>(CountOf(body, "batches"))},
                                       {"batchResults", JsonArray{}}});
                    // Only the prefix is checked, so a new log call works without a change here.
                    if (!call.starts_with("log"))
                        return GatewayRefusal(404, "pbr.malformedpath", "No such tracking call");
                    return HttpReply::Json(JsonValue(true));
                }));
}

// Registers the messaging routes. The player routes demand that the path names both this app and
// the requesting player; the consent and backoff routes look at the app only. Opt-outs are the
// only state kept, one value per player.
void MakerApi::AddMessagingRoutes()
{
    const std::string channel = "messaging/v1/app/{app}/channel/{channel}";
    // The id is compared as text with the player of the request, so a player can neither read nor
    // change the opt-out of another.
    auto ownPlayer = [this](const HttpRequest& request, const RouteValues& values) {
        return IsOwnApp(values) && values["id"] == std::to_string(request.Uid);
    };

    _router.Add("PUT", channel + "/id/{id}",
                WithBody([ownPlayer](HttpRequest& request, const RouteValues& values, const JsonValue&) {
                    return ownPlayer(request, values) ? Succeeded()
                                                      : GatewayRefusal(403, "pbr.auth.userunknown", "Not this player");
                }));

    // The app is checked before the address, so a wrong app gets the gateway's 403 even when the
    // address is missing as well. Any non-empty address is answered as already asked, which leaves
    // the client no consent question to show.
    auto consent = [this](HttpRequest&, const RouteValues& values, const JsonValue& body) {
        if (!IsOwnApp(values))
            return GatewayRefusal(403, "pbr.auth.appnotfound", "Unknown app");
        if (TextOf(body, "email").empty())
            return Refused(1, "messaging", "No address");
        return Succeeded(
            JsonObject{{"ask_consent", false}, {"ask_double_consent", false}, {"reason", "already_asked"}});
    };
    _router.Add("POST", channel + "/consent", WithBody(consent));
    _router.Add("POST", channel + "/consent_v2", WithBody(consent));

    _router.Add("POST", channel + "/id/{id}/optouts_v2",
                WithBody([this, ownPlayer](HttpRequest& request, const RouteValues& values, const JsonValue& body) {
                    if (!ownPlayer(request, values))
                        return GatewayRefusal(403, "pbr.auth.userunknown", "Not this player");
                    // The choice lies three levels deep, as {"apps": {"42": {"opt_out": 1}}} for
                    // app id 42. Each step tests the one before, so a missing level ends in the
                    // refusal below and changes nothing; entries for other apps are ignored.
                    const auto* apps = body.Find("apps");
                    const auto* app = apps ? apps->Find(std::to_string(_options.AppId)) : nullptr;
                    const auto* optOut = app ? app->Find("opt_out") : nullptr;
                    if (!optOut || !optOut->IsNumber())
                        return Refused(1, "messaging", "No opt-out for this app");
                    std::lock_guard lock(_mutex);
                    // Only 1 means opted out; another number is stored as 0. The stored value is
                    // therefore always 0 or 1, and a later request overwrites it.
                    _optOuts[request.Uid] = optOut->AsInt64() == 1 ? 1 : 0;
                    return Succeeded();
                }));

    // Registered without WithBody, since a GET has no body to parse.
    _router.Add(
        "GET", channel + "/id/{id}/optouts_v2", [this, ownPlayer](HttpRequest& request, const RouteValues& values) {
            if (!ownPlayer(request, values))
                return GatewayRefusal(403, "pbr.auth.userunknown", "Not this player");
            std::lock_guard lock(_mutex);
            const auto found = _optOuts.find(request.Uid);
            // A player who never sent a choice reads as opted out (1). The lookup uses find, so
            // reading does not create an entry that would look like a choice.
            const int optOut = found == _optOuts.end() ? 1 : found->second;
            return Succeeded(
                JsonObject{{"global", JsonObject{{"opt_out", 0}}},
                           {"apps", JsonObject{{std::to_string(_options.AppId), JsonObject{{"opt_out", optOut}}}}}});
        });

    // Acknowledged without recording the address. As WithBody is not used, the request is accepted
    // whatever its body holds.
    _router.Add("POST", channel + "/address/{address}/backoff", [this](HttpRequest&, const RouteValues& values) {
        return IsOwnApp(values) ? Succeeded() : GatewayRefusal(403, "pbr.auth.appnotfound", "Unknown app");
    });
}

// Registers each ad engine call under its normal and its staging path with the same handler, so
// both share scripts and recorded events. Replies are bare JSON or plain text with a real HTTP
// status, not the service envelope.
void MakerApi::AddAdEngineRoutes()
{
    // The ad decision engine's configuration: none of its switches are on, so the client keeps its defaults.
    auto initConfig = [this](HttpRequest&, const RouteValues&, const JsonValue&) {
        // The scripted status is read under the lock because it is shared state of the object,
        // which requests may reach from several threads.
        const std::scoped_lock lock(_mutex);
        return _initConfigStatus == 200 ? HttpReply::Json(JsonObject{})
                                        : HttpReply::Text("No configuration", _initConfigStatus);
    };
    _router.Add("POST", "adEngine/getInitConfig", WithBody(initConfig));
    _router.Add("POST", "adEngine-staging/getInitConfig", WithBody(initConfig));

    // Report uploads: the engine keeps the events of an accepted batch and answers with an empty object.
    auto report = [this](HttpRequest&, const RouteValues&, const JsonValue& body) {
        const std::scoped_lock lock(_mutex);
        // Tested before the events are read, so a batch refused by the script leaves
        // _reportedEvents as it was and a client that sends it again does not have its events
        // recorded twice.
        if (_reportStatus != 200)
            return HttpReply::Text("Report refused", _reportStatus);
        const auto* events = body.Find("events");
        if (!events || !events->IsArray())
            return HttpReply::Text("No events", 400);
        // Appends to what earlier batches left, so the list holds the events of all accepted
        // reports in order of arrival.
        for (const JsonValue& event : events->AsArray())
            _reportedEvents.push_back(event);
        return HttpReply::Json(JsonObject{});
    };
    _router.Add("POST", "adEngine/report", WithBody(report));
    _router.Add("POST", "adEngine-staging/report", WithBody(report));

    // Credit validation: a payload with an impression id earns the scripted reward or meets the scripted refusals.
    auto completeActivity = [this](HttpRequest&, const RouteValues&, const JsonValue& body) {
        // The order of the cases is the rule: a missing impression comes first, then scripted
        // errors, then a scripted reward, then the default reward. Errors thus win when both
        // errors and a reward are scripted.
        const std::scoped_lock lock(_mutex);
        const auto* payload = body.Find("activityPayload");
        if (!payload || TextOf(*payload, "impressionId").empty())
            return HttpReply::Json(
                JsonObject{{"errors", JsonValue::Array{JsonObject{{"code", 400}, {"description", "No impression"}}}}});
        // The errors are all reported together and not used up here, so the next call meets them
        // again.
        if (!_activityErrors.empty()) {
            JsonValue::Array errors;
            for (const auto& [code, description] : _activityErrors)
                errors.push_back(JsonObject{{"code", code}, {"description", description}});
            return HttpReply::Json(JsonObject{{"errors", std::move(errors)}});
        }
        // Null stands for no scripted reward; the fixed reward below is then given.
        if (!_activityReward.IsNull())
            return HttpReply::Json(JsonObject{{"reward", _activityReward}});
        return HttpReply::Json(JsonObject{
            {"reward",
             JsonObject{{"type", "coins"}, {"value", "10"}, {"validity", "1d"}, {"validitySignature", "sig"}}}});
    };
    // Ad selection: the scripted step of each slot asked for, in the order of the request's names.
    auto selectAds = [this](HttpRequest&, const RouteValues&, const JsonValue& body) {
        // Held for the whole selection, since serving a slot also advances its script.
        const std::scoped_lock lock(_mutex);
        JsonValue::Array slots;
        std::chrono::milliseconds delay{0};
        int status = 200;
        const auto* names = body.Find("adSlotNames");
        for (const JsonValue& name : names && names->IsArray() ? names->AsArray() : JsonValue::Array{}) {
            // A name that is not a string is treated like a slot without a script: it is skipped
            // and adds nothing to the reply.
            const auto script = name.IsString() ? _selectAdsScripts.find(name.AsString()) : _selectAdsScripts.end();
            if (script == _selectAdsScripts.end() || script->second.empty())
                continue;
            auto& steps = script->second;
            // Has to be a copy, because the erase below destroys the first element while its
            // delay, status and slot are still needed.
            const SelectAdsStep step = steps.front();
            // The last step is never removed, so it repeats for all later calls: steps A, B are
            // served as A, B, B, B.
            if (steps.size() > 1)
                steps.erase(steps.begin());
            // The slots share one reply, so the slowest one sets its delay: 200 ms and 500 ms give
            // 500 ms, not 700.
            delay = std::max(delay, step.Delay);
            // A single failing slot fails the whole reply, and the slots already collected are
            // dropped. With several failures the last one's status is used. The loop still goes
            // on, so the scripts of the remaining slots advance too.
            if (step.Status != 200)
                status = step.Status;
            else
                slots.push_back(step.Slot);
        }
        HttpReply reply = status == 200 ? HttpReply::Json(JsonObject{{"adSlots", std::move(slots)}})
                                        : HttpReply::Text("No ads", status);
        // Set on either kind of reply, so a scripted failure can be slow as well.
        reply.Delay = delay;
        return reply;
    };
    _router.Add("POST", "adEngine/selectAds", WithBody(selectAds));
    _router.Add("POST", "adEngine-staging/selectAds", WithBody(selectAds));
    _router.Add("POST", "adEngine/completeActivity", WithBody(completeActivity));
    _router.Add("POST", "adEngine-staging/completeActivity", WithBody(completeActivity));
    // Reward-grant verification of a watched rewarded ad: taken as it comes, and the game reads no reply.
    auto rewardedAdComplete = [](HttpRequest&, const RouteValues&, const JsonValue&) {
        return HttpReply::Json(JsonObject{});
    };
    _router.Add("POST", "adEngine/rewardedAdComplete", WithBody(rewardedAdComplete));
    _router.Add("POST", "adEngine-staging/rewardedAdComplete", WithBody(rewardedAdComplete));
}

// Registers the compliance PIN, the web pages and the e-mail code service. They are tied by shared
// state: the privacy page opens only with a PIN that the first route stored in _pins.
void MakerApi::AddAccountRoutes()
{
    _router.Add("POST", "compliance/v1/apps/{app}/players/{player}/pin",
                WithBody([this](HttpRequest& request, const RouteValues& values, const JsonValue&) {
                    if (!IsOwnApp(values) || values["player"] != std::to_string(request.Uid))
                        return GatewayRefusal(403, "pbr.auth.userunknown", "Not this player");
                    std::lock_guard lock(_mutex);
                    // Creates an empty entry on a player's first request; an empty text therefore
                    // means that no PIN has been drawn yet.
                    auto& pin = _pins[request.Uid];
                    // Drawn once per player, so repeated requests return the same PIN and a link
                    // opened earlier keeps working. The result has six digits: a draw of 1,234,567
                    // leaves 334,567 and gives 434567.
                    if (pin.empty())
                        pin = std::to_string(100'000 + _state.NextRandom() % 900'000);
                    return Succeeded(JsonObject{{"app_id", _options.AppId}, {"player_id", request.Uid}, {"pin", pin}});
                }));

    // Builds a minimal page. The title goes into the markup as it stands, so callers pass plain
    // fixed text. The content type is set afterwards because the reply starts out as a text reply.
    const auto page = [](std::string_view title, int status = 200) {
        auto reply = HttpReply::Text(
            "<!DOCTYPE html><title>" + std::string(title) + "</title><h1>" + std::string(title) + "</h1>", status);
        reply.ContentType = "text/html";
        return reply;
    };
    _router.Add("GET", std::string(MakerPortalPage),
                [page](HttpRequest&, const RouteValues&) { return page("Privacy portal"); });
    _router.Add("GET", std::string(MakerSupportPage),
                [page](HttpRequest&, const RouteValues&) { return page("Player support"); });
    // The player's California privacy choices, opened with the PIN that the compliance route issued to that player.
    _router.Add("GET", std::string(MakerPrivacySite) + "app/{app}/player/{player}/ccpa",
                [this, page](HttpRequest& request, const RouteValues& values) {
                    // A missing PIN becomes an empty text, which the check below refuses by
                    // itself.
                    const auto pin = Lookup(request.Query, "playerPin").value_or("");
                    std::int64_t player = 0;
                    const auto& text = values["player"];
                    // from_chars stops at the first character that does not fit, so success alone
                    // is not enough: "123abc" yields 123 with end at the "a". Only a segment read
                    // to its end counts as a player id.
                    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), player);
                    const bool wholeNumber = error == std::errc() && end == text.data() + text.size();
                    std::lock_guard lock(_mutex);
                    const auto issued = _pins.find(player);
                    // All failures share one page and status, so the reply does not tell a wrong
                    // PIN from an unknown player. The test against end() must come before issued
                    // is dereferenced.
                    if (!IsOwnApp(values) || !wholeNumber || issued == _pins.end() || pin.empty() ||
                        issued->second != pin)
                        return page("This link has expired", 403);
                    return page("Your privacy choices");
                });

    _router.Add("POST", "mellic/v1/app/{app}/send_auth_code",
                WithBody([this](HttpRequest&, const RouteValues& values, const JsonValue& body) {
                    const auto email = TextOf(body, "email");
                    // The address only needs an @ to count as one that can receive a code.
                    if (!IsOwnApp(values) || email.find('@') == std::string::npos)
                        return Refused(EmailCodeUnknown, "mellic", "The address cannot receive a code");
                    const auto code = _state.IssueEmailCode(email);
                    std::lock_guard lock(_mutex);
                    // Keeps the latest code of each address, replacing an earlier one. Redeeming
                    // does not consult this map; it goes through _state, which issued the code.
                    _emailCodes[email] = code;
                    return Succeeded();
                }));

    _router.Add("POST", "mellic/v1/app/{app}/verify_auth_code",
                WithBody([this](HttpRequest&, const RouteValues& values, const JsonValue& body) {
                    // Starts as Wrong because RedeemEmailCode is not called for another app; that
                    // case then gets the message for a code that is not valid.
                    EmailCodeRefusal why = EmailCodeRefusal::Wrong;
                    const auto token = IsOwnApp(values) ? _state.RedeemEmailCode(TextOf(body, "email"),
                                                                                 TextOf(body, "auth_code"), &why)
                                                        : std::nullopt;
                    // The three reasons differ only in their message; the error code is the same
                    // for all.
                    if (!token)
                        return Refused(EmailCodeInvalid, "mellic",
                                       why == EmailCodeRefusal::Expired ? "The code has expired"
                                       : why == EmailCodeRefusal::Used  ? "The code was used already"
                                                                        : "The code is not valid");
                    return Succeeded(JsonObject{{"email_token", *token}});
                }));
}

// Registers the identity service. Creating an account stores its credentials in _installs, and the
// refresh and recover routes find the same player again through them.
void MakerApi::AddIdentityRoutes()
{
    constexpr std::string_view Base = "vyis/v2/app/{app}/";
    // Static, so that the account closure can use it without capturing it and after this function
    // has returned.
    static constexpr Runtime::TimeSpan TokenLifetime = Runtime::TimeSpan::FromHours(2);
    constexpr std::int64_t FirstPlayer = 70'000'000'000;
    // A new install's account: its credentials, its game account and a fresh token.
    const auto account = [this](const std::string& installId, const std::string& secret, std::int64_t player,
                                bool created) {
        // One reading of the clock serves both times, so they differ by exactly the lifetime:
        // issued at 1,000, a token expires at 8,200. Both are sent as text, like the player id,
        // while "app_id" is a number.
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        return JsonObject{{"install_credentials", JsonObject{{"id", installId}, {"secret", secret}}},
                          {"game_account", JsonObject{{"app_id", _options.AppId},
                                                      {"player_id", std::to_string(player)},
                                                      {"active", true},
                                                      {"created", created},
                                                      {"type", "SINGLE"},
                                                      {"logins", JsonArray{}}}},
                          {"vyis_token", JsonObject{{"token", "vyis-" + std::to_string(_state.NextRandom())},
                                                    {"issued_at", std::to_string(now)},
                                                    {"expires_at", std::to_string(now + TokenLifetime.WholeSeconds())},
                                                    {"auth_context", JsonArray{"INSTALL_CREDENTIALS"}}}}};
    };
    const auto create = [this, account](HttpRequest&, const RouteValues& values, const JsonValue&) {
        if (!IsOwnApp(values))
            return Refused(2, "vyis.request.invalidAppId", "Not this app");
        std::lock_guard lock(_mutex);
        // The counter is raised once and then used for both ids, so this line must come before the
        // next one. With the counter at 0 the player is 70000000001 and the install 1000001.
        const std::int64_t player = FirstPlayer + ++_identityPlayers;
        const std::string installId = std::to_string(1'000'000 + _identityPlayers);
        const std::string secret = "secret-" + std::to_string(_state.NextRandom());
        // Stored before the reply is built, so the credentials a client receives can be used at
        // once for a refresh.
        _installs[installId] = {secret, player};
        return Succeeded(account(installId, secret, player, true));
    };
    _router.Add("POST", std::string(Base) + "account/create", WithBody(create));
    _router.Add("POST", std::string(Base) + "preAuthAccount/create", WithBody(create));
    // An install that names its credentials gets its own account back; unknown ones are refused.
    const auto known = [this, account](HttpRequest&, const RouteValues& values, const JsonValue& body) {
        // Missing credentials turn into empty texts and take the same refusal as wrong ones,
        // instead of a separate error.
        const JsonValue* install = body.Find("install_credentials");
        const std::string id = install ? TextOf(*install, "id") : std::string();
        const std::string secret = install ? TextOf(*install, "secret") : std::string();
        std::lock_guard lock(_mutex);
        const auto found = _installs.find(id);
        // The entry holds the secret first and the player second. The end() test guards the reads
        // of found that follow it.
        if (!IsOwnApp(values) || found == _installs.end() || found->second.first != secret)
            return Refused(24, "vyis.auth.invalidAccountCredentials", "The install credentials are not valid");
        // Returns the same install and player with "created" false, but with a newly drawn token
        // on each call.
        return Succeeded(account(id, secret, found->second.second, false));
    };
    _router.Add("POST", std::string(Base) + "token/refresh/v2", WithBody(known));
    _router.Add("POST", std::string(Base) + "account/recover_with_credentials", WithBody(known));
    // No login of the sandbox belongs to an account yet.
    _router.Add("PUT", std::string(Base) + "user_account/exists",
                WithBody([](HttpRequest&, const RouteValues&, const JsonValue&) {
                    return Succeeded(JsonObject{{"user_account_exists", false}});
                }));
    _router.Add("PUT", std::string(Base) + "account/game_account/exists",
                WithBody([](HttpRequest&, const RouteValues&, const JsonValue&) {
                    return Succeeded(JsonObject{{"game_account_exists", false}});
                }));
    // Written out in full because its path is v3 while Base is v2. The answer only names the
    // method; no code is issued here.
    _router.Add("POST", "vyis/v3/app/{app}/auth_code/request",
                WithBody([](HttpRequest&, const RouteValues&, const JsonValue&) {
                    return Succeeded(JsonObject{{"method", "code"}});
                }));
    // The e-mail sign-in shares the mailbox of the e-mail code service.
    _router.Add("POST", std::string(Base) + "email_auth/initialize",
                WithBody([this](HttpRequest&, const RouteValues& values, const JsonValue& body) {
                    const auto email = TextOf(body, "email");
                    if (!IsOwnApp(values) || email.find('@') == std::string::npos)
                        return Refused(18, "vyis.emailAuth.invalidEmailAddress", "The address is not valid");
                    const auto code = _state.IssueEmailCode(email);
                    std::lock_guard lock(_mutex);
                    // Writes to the same map as send_auth_code, so whichever of the two routes ran
                    // last for an address decides the code kept for it.
                    _emailCodes[email] = code;
                    return Succeeded(JsonObject{{"verification_required", false}, {"method", "code"}});
                }));
    _router.Add("POST", std::string(Base) + "email_auth/verify",
                WithBody([this](HttpRequest&, const RouteValues& values, const JsonValue& body) {
                    // No reason is asked for here, unlike in verify_auth_code, so a wrong, a used
                    // and an expired code get one common refusal, as does another app.
                    const auto token = IsOwnApp(values)
                                           ? _state.RedeemEmailCode(TextOf(body, "email"), TextOf(body, "auth_code"))
                                           : std::nullopt;
                    if (!token)
                        return Refused(19, "vyis.emailAuth.authCodeInvalid", "The code is not valid");
                    return Succeeded(JsonObject{{"email_token", *token}});
                }));
}

} // namespace Sandbox
