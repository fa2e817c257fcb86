/*
 * Sends a GET to each web address of an optional list and logs the outcome. PingUrls checks that
 * the ads manager exists and starts RequestUrls without waiting for it; RequestUrls logs the list
 * and hands copies of it and of the client pointer to the Request coroutine. A failed response
 * ends in a warning, not in an error for the caller.
 */
#include "Packages/CorvaneAds/Managed/TrackingUrlList.h"

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Net/Uri.h"

namespace Corvane::Ads::Managed {
namespace {

// Both parameters are taken by value so that the coroutine owns them: PingUrls forgets the task,
// so the TrackingUrlList may be gone while a request is still waiting.
Runtime::Task<> Request(std::vector<std::string> urls, std::shared_ptr<Platform::IHttpClient> http)
{
    for (const std::string& url : urls) {
        // A bad address is skipped and the loop goes on. Without a client each address gets the
        // "no network" warning, whatever its form.
        if (!TrackingUrlList::IsWebAddress(url) || !http) {
            AdLogger::Warning(std::string("TrackingUrlList Tracking URL request failed: ") +
                              (http ? "not an http or https address: " + url : "no network"));
            continue;
        }
        Platform::HttpRequest request;
        request.Method = "GET";
        request.Url = url;
        request.Timeout = Runtime::TimeSpan::FromSeconds(TrackingUrlList::TIMEOUT);
        const Platform::HttpResponse response = co_await http->Send(std::move(request))->Completion();
        if (response.IsSuccess())
            AdLogger::Info("TrackingUrlList Pinged tracking url: " + url + ", response: " + response.Body);
        else
            AdLogger::Warning("TrackingUrlList Tracking URL request failed: " + response.ErrorText);
    }
}

} // namespace

TrackingUrlList::TrackingUrlList(std::optional<std::vector<std::string>> trackingUrls,
                                 std::shared_ptr<Platform::IHttpClient> http) :
    _trackingUrls(std::move(trackingUrls)), _http(std::move(http))
{}

bool TrackingUrlList::IsWebAddress(const std::string& url)
{
    const auto uri = Platform::Uri::TryParse(url);
    return uri && (uri->Scheme == "http" || uri->Scheme == "https") && !uri->Host.empty();
}

void TrackingUrlList::PingUrls() const
{
    if (ZuvaManager::Instance())
        RequestUrls().Forget();
}

Runtime::Task<> TrackingUrlList::RequestUrls() const
{
    Core::VariantList urls;
    for (const std::string& url : _trackingUrls.value_or(std::vector<std::string>{}))
        urls.emplace_back(url);
    AdLogger::Trace(LOG_TAG, "RequestUrls",
                    {_trackingUrls ? Core::Json::Serialize(Core::Variant(std::move(urls))) : "null"});
    // A missing list warns and completes at once; an empty one goes on to Request, whose loop then
    // has nothing to do.
    if (!_trackingUrls) {
        AdLogger::Warning("TrackingUrlList Tracking URLs is null");
        return Runtime::Task<>::Completed();
    }
    return Request(*_trackingUrls, _http);
}

} // namespace Corvane::Ads::Managed
