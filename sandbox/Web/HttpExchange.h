#pragma once

#include "Platform/Json/JsonValue.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sandbox {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// The first value of a name, as a form or query string gives it.
std::optional<std::string> Lookup(const Parameters& parameters, std::string_view name);
/// Splits "a=1&b=x+y" into decoded pairs in their order; malformed escapes stay as they are.
Parameters ParseForm(std::string_view text);

/// One request as the servers see it, without any trace of the HTTP library that carried it.
struct HttpRequest
{
    std::string Method;
    /// As sent, so that a doubled slash still shows.
    std::string Path;
    Parameters Query;
    /// Names in lower case.
    Parameters Headers;
    std::string Body;
    /// The body was sent gzipped and arrives unzipped already.
    bool Unzipped = false;
    /// The account that the request's token signed in, once a server has checked it; 0 before.
    std::int64_t Uid = 0;

    std::optional<std::string> Header(std::string_view name) const;
    /// The form body when there is one, else the query: where the client's URL-encoded parameters travel.
    const Parameters& Form() const { return _form; }
    std::optional<std::string> Parameter(std::string_view name) const;

    /// Parses the body as a form when its content type says so.
    void ReadForm();

private:
    Parameters _form;
};

struct HttpReply
{
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    Parameters Headers;
    /// How long the server waits before it answers, as a slow service does.
    std::chrono::milliseconds Delay{0};

    static HttpReply Json(const Platform::JsonValue& body, int status = 200);
    static HttpReply Text(std::string body, int status);
    /// What a server says to a request it has no page for.
    static HttpReply NotFound();
};

} // namespace Sandbox
