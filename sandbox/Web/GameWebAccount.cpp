// The account requests of the game's web API: linking an e-mail address, feedback with its uploads, reports and
// complaints, the legal pages, profile pictures and the sign-in funnel's collector.
#include "sandbox/Web/Avatar.h"
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/GameWebJson.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

namespace Sandbox {
namespace {

constexpr std::int64_t LinkEmailReward = 5'000;
constexpr int FeedbacksPerDay = 5;

// Error codes of the e-mail calls, as the client knows them.
constexpr int NoInstanceToVerify = 1;
constexpr int EmailCannotBeVerified = 3;
constexpr int EmailAlreadyRegistered = 5;

constexpr int FeedbackAccepted = 1;
constexpr int FeedbackLimitReached = 102;

bool LooksLikeEmail(std::string_view email)
{
    const auto at = email.find('@');
    return at != std::string_view::npos && at > 0 && email.find('.', at) != std::string_view::npos &&
           email.find_first_of(" \t\r\n") == std::string_view::npos && email.size() <= 254;
}

// Code 0 stands for success and gives an empty object, so a call without arguments is the success
// reply.
HttpReply EmailReply(int code = 0, std::string message = {})
{
    if (code == 0)
        return HttpReply::Json(JsonObject{});
    return HttpReply::Json(JsonObject{{"error", ErrorRecord(code, std::move(message))}});
}

std::string Md5(const std::string& text)
{
    return Platform::ToHex(Platform::Md5(text));
}

} // namespace

// Takes the lock because the feedback handler reads the address under it while building upload
// links.
void GameWebApi::SetBaseUrl(std::string baseUrl)
{
    std::lock_guard lock(_mutex);
    _baseUrl = std::move(baseUrl);
}

void GameWebApi::SetMakerBaseUrl(std::string baseUrl)
{
    std::lock_guard lock(_mutex);
    _makerBaseUrl = std::move(baseUrl);
}

// Counts verified addresses only, so an address that is merely pending on one account does not
// block another. The comparison is exact, including upper and lower case.
std::optional<Account> GameWebApi::OwnerOfEmail(std::string_view email) const
{
    for (const auto& account : _state.All())
        if (account.EmailVerified && account.Email == email)
            return account;
    return std::nullopt;
}

// Linking an address runs in steps: `check` tells whether it is free, `initiate` stores it as
// pending, and `register` verifies it with the e-mail token. Handlers that need the state capture
// `this`, so the object must stay in place while its routes are in use.
void GameWebApi::AddAccountRoutes()
{
    _router.Add("GET", "link_email/check/login", [](HttpRequest& request, const RouteValues&) {
        const auto email = request.Parameter("email").value_or("");
        return LooksLikeEmail(email) ? EmailReply()
                                     : EmailReply(EmailCannotBeVerified, "The address cannot be verified");
    });

    // Lists the verified addresses of guest accounts whose identity is this device. An unknown
    // device gets an empty list, not an error.
    _router.Add("GET", "link_email/device/emails", [this](HttpRequest& request, const RouteValues&) {
        const auto device = request.Parameter("device_id").value_or("");
        JsonArray emails;
        for (const auto& account : _state.All())
            if (account.Kind == AccountKind::Guest && account.Identity == device && account.EmailVerified)
                emails.emplace_back(account.Email);
        return HttpReply::Json(JsonObject{{"emails", std::move(emails)}});
    });

    _router.Add("GET", "link_email/check", [this](HttpRequest& request, const RouteValues&) {
        const auto email = request.Parameter("email").value_or("");
        if (!LooksLikeEmail(email))
            return EmailReply(EmailCannotBeVerified, "The address cannot be verified");
        // An address that the caller has already verified is no obstacle; only a different owner
        // is.
        const auto owner = OwnerOfEmail(email);
        if (owner && owner->Uid != request.Uid)
            return EmailReply(EmailAlreadyRegistered, "The address belongs to another account");
        return EmailReply();
    });

    _router.Add("POST", "link_email/initiate", [this](HttpRequest& request, const RouteValues&) {
        const auto email = request.Parameter("email").value_or("");
        if (!LooksLikeEmail(email))
            return EmailReply(EmailCannotBeVerified, "The address cannot be verified");
        const auto owner = OwnerOfEmail(email);
        if (owner && owner->Uid != request.Uid)
            return EmailReply(EmailAlreadyRegistered, "The address belongs to another account");
        // Starting again, even with the same address, withdraws the verification until `register`
        // succeeds. `EmailRewardGiven` is left alone, so this cannot earn the reward twice.
        _state.Update(request.Uid, [&](Account& account) {
            account.Email = email;
            account.EmailVerified = false;
        });
        return EmailReply();
    });

    _router.Add("POST", "link_email/register", [this](HttpRequest& request, const RouteValues&) {
        const auto pending = _state.Find(request.Uid)->Email;
        // The token is checked against the address that `initiate` stored, not against one named
        // in this request.
        if (pending.empty() || !_state.CheckEmailToken(pending, request.Parameter("email_token").value_or("")))
            return EmailReply(NoInstanceToVerify, "No address waits for this token");
        // Flag and chips change together under the state's lock, so repeated calls pay once: 1,000
        // chips become 6,000 and stay there. The balance is changed directly because a change must
        // not call the state again, as `AddChips` would.
        _state.Update(request.Uid, [&](Account& account) {
            account.EmailVerified = true;
            if (!account.EmailRewardGiven) {
                account.EmailRewardGiven = true;
                account.Chips += LinkEmailReward;
            }
        });
        return EmailReply();
    });

    _router.Add("POST", "feedback", [this](HttpRequest& request, const RouteValues&) {
        const auto uid = request.Parameter("uid").value_or("");
        const auto time = request.Parameter("time").value_or("");
        // The hash is the hex MD5 of uid, time and salt, joined in this order with nothing between
        // them. A missing parameter counts as an empty string.
        const bool signedRight =
            SameSecret(Md5(uid + time + _options.FeedbackSalt), request.Parameter("hash").value_or(""));
        // Signed in or not ("-1"), a user speaks only for themself.
        if (!signedRight || (uid != "-1" && uid != std::to_string(request.Uid)) ||
            request.Parameter("user_message").value_or("").empty())
            return HttpReply::Json(JsonObject{{"status", 0}, {"error_code", 0}});
        // Taken only after the checks, so a malformed request does not use up the day's allowance.
        // It guards the counters, the upload ids and the base address alike.
        std::lock_guard lock(_mutex);
        // Whole days since 1970, so the count starts anew at midnight UTC: second 86,399 is in day
        // 0, second 86,400 in day 1.
        const auto day = _state.Clock().UtcNow().ToUnixSeconds() / 86'400;
        auto& count = _feedbacks[{uid, day}];
        // A new key starts at zero and is raised before the comparison: the fifth feedback of a
        // day passes, the sixth is refused.
        if (++count > FeedbacksPerDay)
            return HttpReply::Json(JsonObject{{"status", 0}, {"error_code", FeedbackLimitReached}});
        // Twelve random bytes make 24 hex digits. The id must be in `_uploads` before the links go
        // out, or the upload route would refuse them.
        const auto id = Platform::ToHex(Platform::RandomBytes(12));
        _uploads.insert(id);
        return HttpReply::Json(JsonObject{{"status", FeedbackAccepted},
                                          {"log_upload_url", _baseUrl + "/upload/" + id + "/logs"},
                                          {"screenshot_upload_url", _baseUrl + "/upload/" + id + "/screenshot"},
                                          {"error_code", 0}});
    });

    // Uploads carry no token: the unguessable id that the feedback reply named is their proof.
    _router.Add("PUT", "upload/{id}/{kind}", [this](HttpRequest&, const RouteValues& values) {
        // The id stays in the set, so logs and screenshot can both be sent with it, in either
        // order. The request itself is not read, only acknowledged.
        std::lock_guard lock(_mutex);
        if (!_uploads.contains(values["id"]) || (values["kind"] != "logs" && values["kind"] != "screenshot"))
            return HttpReply::Text("No such upload", 403);
        return HttpReply::Json(JsonValue(true));
    });

    _router.Add("POST", "feedback/report/profile", [this](HttpRequest& request, const RouteValues&) {
        const auto reporter = request.Parameter("myUserId").value_or("");
        // Here the salt stands between the two parameters, unlike in the feedback hash, where it
        // comes last.
        const auto expected = Md5(reporter + _options.ReportSalt + request.Parameter("t").value_or(""));
        // The reporter must be the signed-in account; the "-1" that feedback accepts is refused
        // here. The reported `userId` need only be an integer and is not looked up.
        const bool valid = reporter == std::to_string(request.Uid) &&
                           SameSecret(expected, request.Parameter("hash").value_or("")) &&
                           IntegerParameter(request, "userId").has_value();
        // The verdict is in the body; the status is 200 either way.
        return HttpReply::Text(valid ? "1" : "0", 200);
    });

    _router.Add("POST", "dsa/complaint", [](HttpRequest& request, const RouteValues&) {
        const bool valid = !request.Parameter("report_type").value_or("").empty() &&
                           !request.Parameter("user_complaint").value_or("").empty();
        return HttpReply::Json(JsonObject{
            {"success", valid}, {"error_code", valid ? 0 : 1}, {"error", valid ? "" : "The complaint is incomplete"}});
    });

    _router.Add("GET", "legal/redirect", [](HttpRequest& request, const RouteValues&) {
        // Any other value, or none, falls back to the terms of service and to English.
        const bool privacy = request.Parameter("type").value_or("") == "pp";
        const bool turkish = request.Parameter("lang").value_or("") == "tr";
        const std::string title = privacy ? (turkish ? "Gizlilik Politikası" : "Privacy Policy")
                                          : (turkish ? "Kullanım Koşulları" : "Terms of Service");
        auto page = HttpReply::Text("<!DOCTYPE html><meta charset=\"utf-8\"><title>" + title + "</title><h1>" + title +
                                        "</h1><p>Quadrel sandbox.</p>",
                                    200);
        page.ContentType = "text/html; charset=utf-8";
        return page;
    });

    _router.Add("GET", "{uid}/picture", [](HttpRequest& request, const RouteValues& values) {
        // A missing or non-integer width becomes 128, and `AvatarPng` limits the rest, so 5000
        // gives 512 pixels. The id is not looked up, so an unknown one gets a picture too.
        const auto width = IntegerParameter(request, "width").value_or(128);
        HttpReply picture{
            .Status = 200, .Body = AvatarPng(values["uid"], static_cast<int>(width)), .ContentType = "image/png"};
        return picture;
    });

    _router.Add("POST", "receiver/v1/http/{token}", [this](HttpRequest&, const RouteValues& values) {
        // Without a configured token the collector is switched off and answers as if the route did
        // not exist, just as it does for a wrong token. Accepted events are acknowledged but not
        // kept.
        if (_options.FunnelToken.empty() || !SameSecret(values["token"], _options.FunnelToken))
            return HttpReply::NotFound();
        return HttpReply::Json(JsonObject{});
    });
}

} // namespace Sandbox
