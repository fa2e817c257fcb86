/*
 * Every request is logged with its transfer and then looked up in the rules, newest first. A rule
 * with a handler supplies the answer, which is posted to the main loop; otherwise the transfer
 * stays open for `Respond` or `Fail`, which both pick it through `OldestOpen`. `Count` and `Last`
 * search the same log and so include requests already answered.
 */
#include "Support/FakeHttpClient.h"

#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/Uri.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <stdexcept>

using namespace Platform;

namespace {

bool Matches(const HttpRequest& request, std::string_view path)
{
    // A plain suffix test: "/v1/getConfig" matches "/getConfig" and also "Config". An address that
    // does not parse is compared as a default `Uri` instead of throwing.
    return Uri::TryParse(request.Url).value_or(Uri{}).Path.ends_with(path);
}

} // namespace

std::shared_ptr<HttpTransfer> FakeHttpClient::Send(HttpRequest request)
{
    auto transfer = New<HttpTransfer>(request.Timeout);
    Exchanges.push_back({request, transfer});
    const auto rule = std::ranges::find_if(_rules, [&](const auto& entry) { return Matches(request, entry.first); });
    // The search stops at the first match, so a newer rule with an empty handler hides older rules
    // for that path.
    if (rule != _rules.end() && rule->second) {
        // The handler runs here, during `Send`, and sees the test's state at that moment; only the
        // completion waits for the loop.
        MainLoop::Post([transfer, response = rule->second(request)] { transfer->Complete(response); });
    }
    return transfer;
}

void FakeHttpClient::On(std::string path, std::string body, int status)
{
    On(std::move(path), [response = HttpResponse::Answered(status, std::move(body))](const auto&) { return response; });
}

void FakeHttpClient::On(std::string path, HttpError error)
{
    On(std::move(path), [error](const auto&) { return HttpResponse::Failed(error); });
}

void FakeHttpClient::On(std::string path, Handler handler)
{
    // Added at the front because `Send` takes the first match, which makes the newest rule win.
    _rules.emplace_front(std::move(path), std::move(handler));
}

void FakeHttpClient::Respond(std::string_view path, std::string body, int status)
{
    OldestOpen(path).Complete(HttpResponse::Answered(status, std::move(body)));
}

void FakeHttpClient::Fail(std::string_view path, HttpError error)
{
    OldestOpen(path).Complete(HttpResponse::Failed(error));
}

int FakeHttpClient::Count(std::string_view path) const
{
    return static_cast<int>(std::ranges::count_if(Exchanges, [&](const auto& e) { return Matches(e.Request, path); }));
}

const HttpRequest& FakeHttpClient::Last(std::string_view path) const
{
    const auto found =
        std::find_if(Exchanges.rbegin(), Exchanges.rend(), [&](const auto& e) { return Matches(e.Request, path); });
    if (found == Exchanges.rend()) {
        throw std::logic_error("No request was sent to " + std::string(path));
    }
    return found->Request;
}

HttpTransfer& FakeHttpClient::OldestOpen(std::string_view path) const
{
    for (const auto& [request, transfer] : Exchanges) {
        // Finished transfers are skipped, so two `Respond` calls for one path answer its first and
        // then its second request.
        if (!transfer->IsDone() && Matches(request, path)) {
            return *transfer;
        }
    }
    throw std::logic_error("No request is open for " + std::string(path));
}
