/*
 * Describes requests and responses for logs with secrets replaced, and reads error details out of
 * replies. Logging builds a new map, with bodies parsed and passed through Redact, so the request
 * or response itself is not altered. The header's templates build on the rest: they match the
 * joined gateway headers against error tables, and use StatusOf and ReadErrorObject for JSON
 * replies.
 */
#include "Packages/CorvaneServices/Common/ServiceUtils.h"

#include "Packages/CorvaneServices/Common/PbrErrorUtils.h"

#include "Packages/CorvaneCore/Json/Json.h"

#include "Runtime/Strings.h"

#include <deque>

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;
namespace {

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr shortens the count to what is there, so a text shorter than the prefix compares
    // unequal instead of throwing.
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<std::string> HeaderOf(const Core::WebHeaders& headers, std::string_view name)
{
    // HTTP header names are case-insensitive, so "content-type" is found as well. The first match
    // wins.
    for (const auto& [key, value] : headers)
        if (Runtime::EqualsIgnoreCase(key, name))
            return value;
    return std::nullopt;
}

Variant HeadersOf(const Core::WebHeaders& headers, bool redactAuthorization)
{
    VariantMap copy;
    for (const auto& [key, value] : headers)
        copy.Set(key, redactAuthorization && Runtime::EqualsIgnoreCase(key, "Authorization")
                          ? Variant(ServiceUtils::Redacted)
                          : Variant(value));
    return copy;
}

/// A JSON body parsed and redacted; any other body is not shown.
Variant BodyOf(const std::optional<std::string>& contentType, const std::optional<std::string>& text)
{
    // A prefix test, because parameters may follow the type, as in "application/json;
    // charset=utf-8".
    if (!contentType || !StartsWith(*contentType, "application/json"))
        return ServiceUtils::Redacted;
    Variant body = Core::Json::Deserialize(text.value_or(""));
    ServiceUtils::Redact(body);
    return body;
}

} // namespace

bool ServiceUtils::IsSecretKey(std::string_view key)
{
    // The last test is on the ending: "refresh_token" counts as secret, "token_type" does not.
    return key == "token" || key == "sso_token" || key == "secret" || key == "password" || key == "auth_code" ||
           key == "pin" || EndsWith(key, "_token");
}

// Uses a queue instead of recursion, so deep nesting does not use up the call stack. The queued
// pointers stay valid because values are replaced in place and no container gains or loses
// elements.
void ServiceUtils::Redact(Variant& value)
{
    // Breadth first, over objects and arrays alike.
    std::deque<Variant*> pending{&value};
    while (!pending.empty()) {
        Variant* current = pending.front();
        pending.pop_front();
        if (VariantMap* map = current->AsDictionary()) {
            for (auto& [key, member] : *map) {
                // The whole value is replaced, even an object or array, and is not queued, so no
                // pointer into the discarded content remains.
                if (IsSecretKey(key))
                    member = Redacted;
                else
                    pending.push_back(&member);
            }
        } else if (Core::VariantList* list = current->AsList()) {
            for (Variant& element : *list)
                pending.push_back(&element);
        }
    }
}

VariantMap ServiceUtils::SanitizedLoggableData(const Core::WebRequestBase& request)
{
    VariantMap data;
    data.Set("Url", request.Url());
    data.Set("Method", static_cast<int>(request.Method()));
    data.Set("Headers", HeadersOf(request.Headers(), true));
    data.Set("Body", BodyOf(HeaderOf(request.Headers(), "Content-Type"), request.Text()));
    return data;
}

VariantMap ServiceUtils::SanitizedLoggableData(const Core::IWebResponse& response)
{
    VariantMap data;
    data.Set("Status", response.Status());
    data.Set("Headers", response.Headers() ? HeadersOf(*response.Headers(), true) : Variant(VariantMap{}));
    data.Set("Body", BodyOf(response.GetHeader("Content-Type"), response.Text()));
    return data;
}

std::string ServiceUtils::ErrorHeaders(const Core::IWebResponse& response)
{
    // The separator is written even when both headers are missing. The result is then exactly "|",
    // which the callers in the header compare with to recognise a reply without gateway errors.
    return response.GetHeader(PbrErrorUtils::ErrorCategoryHeader).value_or("") + "|" + ErrorMessageHeader(response);
}

std::string ServiceUtils::ErrorMessageHeader(const Core::IWebResponse& response)
{
    return response.GetHeader(PbrErrorUtils::ErrorMessageHeader).value_or("");
}

bool ServiceUtils::IsNetworkProblem(const Core::ErrorInfoPtr& info)
{
    // Walks from the outermost error inwards. The first web error found decides the answer, even
    // if another lies deeper; a null info gives false.
    for (Core::ErrorInfoPtr current = info; current; current = current->InnerError()) {
        if (const auto* web = current->Error().Get<Core::WebErrorInfo<Core::WebError>>()) {
            const Core::WebError kind = web->ErrorType();
            return kind == Core::WebError::NoInternet || kind == Core::WebError::NoDns ||
                   kind == Core::WebError::Timeout || kind == Core::WebError::NetworkingError;
        }
    }
    return false;
}

std::optional<std::int64_t> ServiceUtils::StatusOf(const VariantMap& reply)
{
    for (const std::string_view key : {"status", "status_code"}) {
        // The first key present decides. With {"status":"ok","status_code":0} the result is empty,
        // and status_code is not consulted.
        if (const Variant* value = reply.Find(key)) {
            if (const auto* integer = value->AsInteger())
                return *integer;
            // Accepts a number held as a double, so 200.0 is read as 200; a fraction is cut off.
            if (const auto* real = value->AsDouble())
                return static_cast<std::int64_t>(*real);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::pair<std::int64_t, std::string> ServiceUtils::ReadErrorObject(const VariantMap& dictionary)
{
    const VariantMap* error = nullptr;
    for (const std::string_view key : {"error", "error_data"}) {
        // An "error" that is not an object is passed over:
        // {"error":"x","error_data":{"code":5,"message":"m"}} yields 5 and "m". GetErrorInfo then
        // looks for the enum member -5.
        if (const Variant* value = dictionary.Find(key); value && value->AsDictionary()) {
            error = value->AsDictionary();
            break;
        }
    }
    // The exceptions thrown here and below reach CheckStatus through GetErrorInfo, and it turns
    // them into its internal error. Other callers of GetErrorInfo must catch them themselves.
    if (!error)
        throw InvalidOperationException(
            R"(The given dictionary does not have valid values for neither key "error" nor "error_data")");
    const Variant* code = error->Find("code");
    const Variant* message = error->Find("message");
    if (!code || !code->AsInteger())
        throw InvalidOperationException("The given dictionary does not have an entry for code");
    if (!message || !message->AsString())
        throw InvalidOperationException("The given dictionary does not have an entry for message");
    return {*code->AsInteger(), *message->AsString()};
}

} // namespace Corvane::Services
