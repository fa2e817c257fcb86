#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quadrel::Core {

/// The maker's account data that the web login returns.
class CorvaneModel : public virtual Object
{
public:
    std::int64_t AppId = 0;
    /// The maker-wide user id.
    std::int64_t Vyid = 0;
    /// The maker's access token; a secret, never logged.
    std::string VToken;
    std::string CsSiteUrl;
    std::string PrivacySiteUrl;
    std::string PinGenerateUrl;

    void Fill(std::int64_t appId, std::int64_t vyid, std::string vToken, std::string csSiteUrl,
              std::string privacySiteUrl, std::string pinGenerateUrl)
    {
        AppId = appId;
        Vyid = vyid;
        VToken = std::move(vToken);
        CsSiteUrl = std::move(csSiteUrl);
        PrivacySiteUrl = std::move(privacySiteUrl);
        PinGenerateUrl = std::move(pinGenerateUrl);
    }
};

/// The maker SDK facade's signal that the maker session is signed in.
using CorvaneAuthenticationEvent = std::function<void()>;

} // namespace Quadrel::Core
