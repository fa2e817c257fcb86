#include "Packages/CorvaneCore/Net/WebClientNoOp.h"

#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebRequestManual.h"

namespace Corvane::Core {

std::shared_ptr<WebRequestBase> WebClientNoOp::CreateRequest(WebMethod method, std::string url,
                                                             std::optional<std::string> payload)
{
    const auto request = New<WebRequestManual>(method, std::move(url), std::move(payload));
    Detail::ForwardOnce(*this, *request, true);
    request->SetError(false, WebError::NoInternet, "WebClientNoOp always returning WebError.NoInternet");
    return request;
}

std::shared_ptr<WebRequestBase> WebClientNoOp::CreateRequest(std::string url, std::optional<WebHeaders> parameters)
{
    const auto request = CreateRequest(WebMethod::Post, std::move(url), std::nullopt);
    if (parameters) {
        request->Parameters = parameters;
        std::string form;
        for (const auto& [name, value] : *parameters) {
            if (!form.empty())
                form += '&';
            form.append(name).append("=").append(value);
        }
        request->SetText(form);
        request->SetBytes(form);
        request->Headers().Set("Content-Type", "application/x-www-form-urlencoded");
    }
    return request;
}

} // namespace Corvane::Core
