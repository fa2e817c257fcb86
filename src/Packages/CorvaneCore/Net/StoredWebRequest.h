/*
 * Keeps a request's configuration in memory, with setters that store without validating and
 * getters that return what was stored. Body, sending, progress and disposal stay abstract, so a
 * derived class has to supply them and reads the protected fields when it sends.
 */
#pragma once

#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebTypes.h"

#include "Runtime/TimeSpan.h"

#include <string>

namespace Corvane::Core {

/// A request whose address, method, headers and time-outs are plain stored values.
class StoredWebRequest : public WebRequestBase
{
public:
    void SetUrl(std::string url) override { _url = std::move(url); }
    std::string Url() const override { return _url; }
    void SetMethod(WebMethod method) override { _method = method; }
    WebMethod Method() const override { return _method; }
    // Gives out the stored headers themselves, so edits through the reference change the request
    // and no setter is needed.
    WebHeaders& Headers() override { return _headers; }
    const WebHeaders& Headers() const override { return _headers; }
    TimeSpan TimeoutTimeSpan() const override { return _timeout; }
    void SetTimeoutTimeSpan(TimeSpan timeout) override { _timeout = timeout; }
    TimeSpan ProgressTimeoutTimeSpan() const override { return _progressTimeout; }
    void SetProgressTimeoutTimeSpan(TimeSpan timeout) override { _progressTimeout = timeout; }
    bool TimeoutExcludesPreparationTasks() const override { return _timeoutExcludesPreparation; }
    void SetTimeoutExcludesPreparationTasks(bool excludes) override { _timeoutExcludesPreparation = excludes; }

protected:
    std::string _url;
    // A request whose method is never set is a GET.
    WebMethod _method = WebMethod::Get;
    WebHeaders _headers;
    TimeSpan _timeout;
    TimeSpan _progressTimeout;
    bool _timeoutExcludesPreparation = false;
};

} // namespace Corvane::Core
