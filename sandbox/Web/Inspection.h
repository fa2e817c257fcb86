#pragma once

#include "sandbox/Web/HttpExchange.h"
#include "sandbox/Web/MakerApi.h"
#include "sandbox/Web/RequestLog.h"

#include <optional>

namespace Sandbox {

/// The sandbox's own pages under "_sandbox/", for tools and tests that run the client against a sandbox in another
/// process: what a server received ("_sandbox/received?prefix=track/events") and the mailbox of e-mail codes
/// ("_sandbox/email-code?email=..."). Absent for every other path.
std::optional<HttpReply> Inspect(const HttpRequest& request, const RequestLog& received, const MakerApi& maker);

} // namespace Sandbox
