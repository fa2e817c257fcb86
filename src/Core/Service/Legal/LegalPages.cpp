/*
 * Fetches one portal address through a member pointer on the provider while an optional overlay is
 * up, then hands the address to `UrlUtils::OpenUrl`.
 */
#include "Core/Service/Legal/LegalPages.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Utils/UrlUtils.h"

#include <exception>

namespace Quadrel::Core {

Task<> OpenLegalPage(std::shared_ptr<ILegalDataProvider> legalData, LegalPageAddress page,
                     std::shared_ptr<ILoadingController> loading, std::string caller)
{
    if (!legalData)
        co_return;
    if (loading)
        loading->Show();
    std::string url;
    // Catching here keeps a failed fetch from skipping `Hide` below; `url` then stays empty and
    // the function ends without opening a page.
    try {
        url = co_await ((*legalData).*page)();
    } catch (const std::exception& error) {
        Logger::Error("[{0}] The page could not be had: {1}", caller, error.what());
    }
    if (loading)
        loading->Hide();
    if (url.empty())
        co_return;
    // The address carries the player's PIN: opened, never logged.
    Logger::Info("[{0}] Opening the privacy portal's page", caller);
    UrlUtils::OpenUrl(url);
}

} // namespace Quadrel::Core
