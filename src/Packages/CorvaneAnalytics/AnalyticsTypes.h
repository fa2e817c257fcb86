#pragma once

#include "Runtime/DateTime.h"

#include <optional>
#include <string>

namespace Corvane::Metrics::Analytics {

/// Which of the maker's environments the app talks to; named in the device-identifier associations.
enum class Environment { Development = 0, Sandbox = 1, Production = 2 };

/// The player's demographics as the game knows them; sent at authentication, at most once a week.
struct Demographic
{
    int Age = 0;
    std::string FirstName, LastName, UserName, Gender, Email, Locale, Timezone;
    std::optional<int> AgeMax, AgeMin;
    std::optional<DateTime> Birthdate;
    std::string City, State, Country, Zipcode, Ip, IpCountry, Phone, PictureURL;
    std::optional<bool> EmailStatus;
    std::string Education;
};

/// The store's record of one purchase.
struct TransactionInfo
{
    std::string TransactionId, ReceiptData, ReceiptSignature, ProductId;
};

/// What the analytics service last heard of the app.
enum class GameState {
    StartedApp = 0,
    ShutDownApp = 1,
    PausedApp = 2,
    ResumedApp = 3,
    StartedInteractive = 4,
    StoppedInteractive = 5
};

/// What the load time being measured leads up to.
enum class LoadType { None = 0, ColdBoot = 1, AfterResume = 2, AfterStopInteractive = 3 };

} // namespace Corvane::Metrics::Analytics
