#pragma once

#include "Platform/Net/Http.h"
#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/IHttpClient.h"

#include <deque>
#include <functional>

/// Records requests and answers them from a script, in the next frame. A request that the script does not cover stays
/// open until the test answers it or it times out. A `path` matches every address whose path ends with it.
class FakeHttpClient : public Platform::IHttpClient
{
public:
    using Handler = std::function<Platform::HttpResponse(const Platform::HttpRequest&)>;

    struct Exchange
    {
        Platform::HttpRequest Request;
        std::shared_ptr<Platform::HttpTransfer> Transfer;
    };

    std::shared_ptr<Platform::HttpTransfer> Send(Platform::HttpRequest request) override;

    /// Scripts the answer to later requests. The latest matching rule wins, and the empty path matches everything.
    void On(std::string path, std::string body, int status = 200);
    void On(std::string path, Platform::HttpError error);
    /// An empty handler leaves the requests open.
    void On(std::string path, Handler handler);

    /// Answers the oldest open request for the path, at once; throws when there is none.
    void Respond(std::string_view path, std::string body, int status = 200);
    void Fail(std::string_view path, Platform::HttpError error = Platform::HttpError::CannotResolveHost);

    int Count(std::string_view path = {}) const;
    /// Throws when there was none.
    const Platform::HttpRequest& Last(std::string_view path = {}) const;

    std::deque<Exchange> Exchanges;

private:
    Platform::HttpTransfer& OldestOpen(std::string_view path) const;

    std::deque<std::pair<std::string, Handler>> _rules;
};
