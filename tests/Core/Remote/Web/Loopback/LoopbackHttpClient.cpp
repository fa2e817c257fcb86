/*
 * Performs each request as a blocking httplib call and hands the outcome to the returned transfer
 * through the main loop.
 */
#include "LoopbackHttpClient.h"

#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/Uri.h"
#include "Runtime/MainLoop.h"

#include <httplib.h>

using namespace Platform;

std::shared_ptr<HttpTransfer> LoopbackHttpClient::Send(HttpRequest request)
{
    auto transfer = Runtime::New<HttpTransfer>(request.Timeout);
    const auto uri = Uri::TryParse(request.Url);
    // Stays the answer when the address cannot be parsed or its scheme is not http, https
    // included.
    HttpResponse response = HttpResponse::Failed(HttpError::MalformedUrl);
    if (uri && uri->Scheme == "http") {
        httplib::Client client(uri->Host, uri->Port.value_or(80));
        httplib::Headers headers;
        std::string contentType = "text/plain";
        for (const auto& [name, value] : request.Headers) {
            // Header names ignore case. The content type is taken out because httplib receives it
            // as a separate argument; leaving it in the list as well would send it twice.
            std::string lower = name;
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower == "content-type")
                contentType = value;
            else
                headers.emplace(name, value);
        }
        const std::string target = uri->PathAndQuery();
        // Methods other than GET and PUT go out as POST.
        httplib::Result result = request.Method == "GET"   ? client.Get(target, headers)
                                 : request.Method == "PUT" ? client.Put(target, headers, request.Body, contentType)
                                                           : client.Post(target, headers, request.Body, contentType);
        // True for any HTTP status, 404 included; false only when no response arrived.
        if (result) {
            HttpHeaders answered;
            for (const auto& [name, value] : result->headers)
                answered.emplace_back(name, value);
            response = HttpResponse::Answered(result->status, result->body, std::move(answered));
        } else {
            response = HttpResponse::Failed(HttpError::CannotConnectToHost);
        }
    }
    // Posted, not called, so the caller can attach its handlers to the transfer first; the
    // captured pointer keeps it alive until then.
    Runtime::MainLoop::Post([transfer, response = std::move(response)] { transfer->Complete(response); });
    return transfer;
}
