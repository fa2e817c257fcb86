/*
 * Serves a picture from a cache shared by the whole run, or downloads it, stores it and then hands
 * it over. Only a response with status 200 is stored, so a failed id is requested again on the
 * next call.
 */
#include "Core/Utils/Interface/Utility.h"

#include "Platform/Host/Services.h"
#include "Platform/Net/IHttpClient.h"
#include "Runtime/Console.h"

#include <map>

namespace Quadrel::Core {

namespace {

constexpr int StatusOk = 200;

/// The cached pictures of one run of the app.
struct Pictures : Runtime::Object
{
    std::map<std::string, std::string, std::less<>> ById;
};

} // namespace

Runtime::Task<> Utility::GetTexture(std::string id, std::string url,
                                    std::function<void(const std::string& picture)> callback)
{
    auto& pictures = Runtime::RunScoped<Pictures>().ById;
    if (const auto cached = pictures.find(id); cached != pictures.end()) {
        // A cached picture is given without a request, and `url` is not looked at.
        callback(cached->second);
        co_return;
    }
    const auto transfer = Platform::Get<Platform::IHttpClient>().Send({.Url = std::move(url)});
    const auto response = co_await transfer->Completion();
    if (response.Status != StatusOk) {
        Runtime::Console::Log(response.ErrorText.empty()
                                  ? "Picture download failed with status " + std::to_string(response.Status)
                                  : response.ErrorText);
        co_return;
    }
    // The entry is made only after the download, so two calls for one id that overlap both
    // download, and the later answer overwrites the earlier.
    auto& picture = Runtime::RunScoped<Pictures>().ById[id];
    picture = response.Body;
    callback(picture);
}

} // namespace Quadrel::Core
