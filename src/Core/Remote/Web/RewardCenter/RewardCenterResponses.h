/*
 * Holds the data shapes of the reward center, VIP and announcement replies, and the enum that
 * picks a progress action's endpoint. A fetch reply nests stages, then steps; a progress reply
 * gives the current stage and step again without the stage list. The reward center replies take
 * their error part from ResponseErrorHolder, while the VIP and announcement replies are plain
 * structs. Optional members keep a missing value apart from a zero or an empty list.
 */
#pragma once

#include "Core/Remote/Web/ResponseErrorHolder.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
// A forward declaration is enough, as MapJson takes it by reference; the full type is needed only
// where MapJson is defined.
class JsonFields;
}

namespace Quadrel::Core {

// A new action also needs a case in RewardCenterProgressRequest::EndPointOf, which otherwise gives
// an empty path.
enum class RewardCenterProgressEndpointType { CompleteFirstStage = 0, Complete = 1, ProceedToNextStage = 2 };
QUADREL_ENUM(RewardCenterProgressEndpointType, CompleteFirstStage, Complete, ProceedToNextStage)

struct RewardCenterStageStepData
{
    std::int32_t StepId = 0;
    std::string Type;
    /// A JSON object in a text.
    std::string Data;
    void MapJson(Platform::JsonFields& json);
};

struct RewardCenterStageData
{
    std::int32_t StageId = 0;
    // No value and an empty list are distinct states: check before iterating.
    std::optional<std::vector<RewardCenterStageStepData>> Steps;
    void MapJson(Platform::JsonFields& json);
};

/// The reward details read from a step's "data" text.
struct RewardCenterItemRewardCustomData
{
    std::int64_t Value = 0;
    std::int32_t Multiplier = 0;
    std::int64_t Duration = 0;
    std::int64_t Chips = 0;
    std::int64_t Tickets = 0;
    std::string Size;
    void MapJson(Platform::JsonFields& json);
};

// Numbered from 1, so a plain 0 matches none of the named errors.
enum class RewardCenterResponseErrorType {
    StepNotAvailable = 1,
    CurrentStepLocked = 2,
    CurrentStepNotLocked = 3,
    InvalidStateForNextStage = 4,
    TicketWithdrawalFailed = 5,
    ConfigNotFound = 6,
};
QUADREL_ENUM(RewardCenterResponseErrorType, StepNotAvailable, CurrentStepLocked, CurrentStepNotLocked,
             InvalidStateForNextStage, TicketWithdrawalFailed, ConfigNotFound)

class FetchRewardCenterResponse final : public ResponseErrorHolder
{
public:
    bool IsEnabled = false;
    std::int32_t ConfigId = 0;
    std::int32_t CurrentStage = 0;
    std::int32_t CurrentStep = 0;
    std::int64_t CountdownForFirstStage = 0;
    // Plain here, with 0 as its default, while the progress reply can leave it without a value.
    std::int64_t CountdownToRestart = 0;
    std::optional<std::vector<RewardCenterStageData>> Stages;
    // One step, not a stage, despite the name; it has no stage id or step list.
    std::optional<RewardCenterStageStepData> FirstStage;
    void MapJson(Platform::JsonFields& json);
};

class RewardCenterProgressResponse final : public ResponseErrorHolder
{
public:
    bool IsSuccess = false;
    std::int32_t CurrentStage = 0;
    std::int32_t CurrentStep = 0;
    bool StageCompleted = false;
    std::int64_t CountdownForFirstStage = 0;
    /// Null on the wire when the stages do not restart.
    std::optional<std::int64_t> CountdownToRestart;
    void MapJson(Platform::JsonFields& json);
};

struct VipUserInfoResponse
{
    std::int64_t Point = 0;
    std::string Level;
    void MapJson(Platform::JsonFields& json);
};

struct VipLevelsResponse
{
    std::string LevelName;
    std::int32_t MinPoint = 0;
    /// Null for the top grade.
    std::optional<std::int32_t> MaxPoint;
    std::int32_t PurchaseChipGiftPercentage = 0;
    std::int32_t PurchaseTicketGiftPercentage = 0;
    std::int32_t DailyBonusGiftPercentage = 0;
    std::int32_t FriendChipCollectGiftPercentage = 0;
    std::int32_t LevelBonusGiftPercentage = 0;
    bool SpecialSupport = false;
    void MapJson(Platform::JsonFields& json);
};

struct FetchVipResponse
{
    std::optional<VipUserInfoResponse> User;
    // The entries carry their own point range in MinPoint and MaxPoint.
    std::vector<VipLevelsResponse> Data;
    void MapJson(Platform::JsonFields& json);
};

/// Each announcement is an object whose "type" decides its kind.
struct AnnouncementWebResponse
{
    std::vector<Platform::JsonValue> Announcements;
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
