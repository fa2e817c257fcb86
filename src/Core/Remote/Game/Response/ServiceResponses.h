#pragma once

#include "Core/Remote/Game/Response/IResponse.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

// The operator's messages: ban notices, update demands, the legal acceptance, maintenance and restart notices.

/// The ban that a ban notice carries.
struct AnnouncementBanValue
{
    /// The end of the ban, Unix milliseconds.
    std::int64_t BannedExpiryTimestamp = 0;
    int Status = 0;

    void MapJson(Platform::JsonFields& json);
};

struct AnnouncementBonusDetails
{
    bool DayBefore = false;
    bool Yesterday = false;
    std::int64_t NextBonus = 0;
    std::int64_t CurrentBonus = 0;

    void MapJson(Platform::JsonFields& json);
};

/// Announcement. Its "value" is a ban for a ban notice and a text for every other kind.
struct AnnouncementResponse final : IResponse
{
    static constexpr int BanNotice = 5;

    int Type = 0;
    std::optional<AnnouncementBanValue> BanValue;
    std::optional<std::string> Message;
    std::optional<AnnouncementBonusDetails> BonusDetails;
    std::int64_t LevelBonus = 0;
    std::int64_t SequenceBonus = 0;
    int Sequence = 0;

    void MapJson(Platform::JsonFields& json);
};

struct AnnouncementBanValueWrapped
{
    std::optional<AnnouncementBanValue> BanValue;

    void MapJson(Platform::JsonFields& json);
};

struct AnnouncementMessageWrapped
{
    std::optional<std::string> Value;

    void MapJson(Platform::JsonFields& json);
};

/// MobileMessage: the server demands an update of the app. It carries no result code.
struct MobileMessageResponse final : IResponse
{
    std::optional<std::string> Description;
    std::optional<std::string> ButtonText;
    std::optional<std::string> ButtonLink;
    std::int64_t CurrentTime = 0;

    void MapJson(Platform::JsonFields& json);
};

/// Legal: the answer to the user's acceptance of the legal terms.
struct LegalResponse final : IResponse
{};

/// Maintenance: a maintenance is coming.
struct MaintenanceResponse final : IResponse
{
    std::int64_t RemainingTimeForUpdate = 0;

    void MapJson(Platform::JsonFields& json);
};

/// ServerRestart: the server restarts soon.
struct ServerRestartResponse final : IResponse
{
    int PopupLoadingBarTime = 0;
    int RemainingTimeForUpdate = 0;

    void MapJson(Platform::JsonFields& json);
};

/// AutoFeedback: the server asks for an automatic feedback report with the client's logs.
struct AutoFeedbackResponse final : IResponse
{};

} // namespace Quadrel::Core
