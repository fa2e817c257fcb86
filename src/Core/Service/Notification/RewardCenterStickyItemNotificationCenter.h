/*
 * Pairs a notification time with a reward amount and keeps that amount, so the base can move the
 * notification knowing only the new time.
 */
#pragma once

#include "Core/Service/Notification/RewardCenterNotificationCenter.h"
#include "Runtime/DateTime.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>

namespace Quadrel::Core {

class RewardCenterStickyItemNotificationCenter final : public RewardCenterNotificationCenter
{
public:
    static constexpr TimeSpan MinimumLead = TimeSpan::FromMinutes(10);
    using RewardCenterNotificationCenter::RewardCenterNotificationCenter;

    int Identifier() const override;
    void TryToSetNotification(DateTime nextVideoTime, std::int64_t reward);

private:
    void Reschedule(DateTime target) override { TryToSetNotification(target, _reward); }
    // Stays 0 until a TryToSetNotification call has succeeded.
    std::int64_t _reward = 0;
};

} // namespace Quadrel::Core
