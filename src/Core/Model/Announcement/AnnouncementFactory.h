#pragma once

#include "Core/Model/Announcement/AnnouncementModel.h"
#include "Platform/Json/JsonValue.h"

#include <vector>

namespace Quadrel::Core {

/// Makes the typed announcement of a raw one; none for a type the game does not show.
struct AnnouncementFactory
{
    static constexpr const char* UpdateAvailable = "UPDATE_AVAILABLE";
    static constexpr const char* WelcomeToNovum = "WELCOME_TO_NOVUM";
    static constexpr const char* RepublicDay = "OCTOBER_29";

    static AnnouncementPtr Create(const Platform::JsonValue& raw);
    /// The announcements of a reply that the game shows, in reply order.
    static std::vector<AnnouncementPtr> CreateAll(const std::vector<Platform::JsonValue>& raw);
};

} // namespace Quadrel::Core
