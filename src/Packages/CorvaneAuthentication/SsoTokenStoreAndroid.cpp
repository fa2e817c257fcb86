#include "Packages/CorvaneAuthentication/SsoTokenStoreAndroid.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Runtime/Format.h"

namespace Corvane::Authentication::Impl {

SsoTokenStoreAndroid::SsoTokenStoreAndroid()
{
    try {
        if (const auto bridge = Platform::Find<Platform::JavaBridge>())
            _controller = bridge->NewObject(ControllerClass);
    } catch (const std::exception&) {
        _controller = nullptr;
    }
}

std::vector<SsoTokenInfo> SsoTokenStoreAndroid::Get()
{
    std::vector<SsoTokenInfo> tokens;
    if (_isDisposed || !_controller)
        return tokens;
    try {
        for (const std::string& text : _controller->Call("get").AsStrings())
            // An empty entry names no token and is left out, so that nobody reads it as one.
            if (auto info = SsoTokenInfo::Parse(text))
                tokens.push_back(std::move(*info));
    } catch (const std::exception&) {
    }
    return tokens;
}

void SsoTokenStoreAndroid::Save(const SsoTokenInfo& ssoTokenInfo)
{
    if (_isDisposed || !_controller)
        return;
    try {
        _controller->Call("save", {ssoTokenInfo.ToString()});
    } catch (const std::exception&) {
    }
}

void SsoTokenStoreAndroid::Delete(Vyid vyid)
{
    if (_isDisposed || !_controller)
        return;
    try {
        _controller->Call("delete", {vyid.Value()});
    } catch (const std::exception&) {
    }
}

void SsoTokenStoreAndroid::DeleteAll()
{
    if (_isDisposed || !_controller)
        return;
    try {
        _controller->Call("deleteAll");
    } catch (const std::exception&) {
    }
}

void SsoTokenStoreAndroid::Dispose(bool disposing)
{
    if (!disposing || _isDisposed)
        return;
    _isDisposed = true;
    try {
        if (_controller)
            _controller->Call("close");
    } catch (const std::exception&) {
    }
    _controller = nullptr;
}

} // namespace Corvane::Authentication::Impl
