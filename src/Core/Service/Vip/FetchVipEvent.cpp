/*
 * Turns the web response for VIP data into a result the caller can use. Success and failure both
 * end in the same sequence: callback first, then the event's own outcome.
 */
#include "Core/Service/Vip/FetchVipEvent.h"

namespace Quadrel::Core {

namespace {

// A missing upper bound becomes 0. VipService takes the larger of the two bounds, so a grade with
// MinPoint 5000 and no maximum gets a required value of 5000.
VipLevel LevelOf(const VipLevelsResponse& level)
{
    return VipLevel{.LevelName = VipGradeExtension::AsGradeType(level.LevelName),
                    .MinPoint = level.MinPoint,
                    .MaxPoint = level.MaxPoint.value_or(0),
                    .PurchaseChipGiftPercentage = level.PurchaseChipGiftPercentage,
                    .PurchaseTicketGiftPercentage = level.PurchaseTicketGiftPercentage,
                    .DailyBonusGiftPercentage = level.DailyBonusGiftPercentage,
                    .FriendChipCollectGiftPercentage = level.FriendChipCollectGiftPercentage,
                    .LevelBonusGiftPercentage = level.LevelBonusGiftPercentage,
                    .SpecialSupport = level.SpecialSupport};
}

} // namespace

FetchVipEvent::FetchVipEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading,
                             std::function<void(const FetchVipEventResult&)> callback) :
    QueueableWebEvent(std::move(web), std::move(loading)), _callback(std::move(callback))
{}

void FetchVipEvent::OnWebRequestSuccess(FetchVipResponse response)
{
    FetchVipEventResult result;
    // With no user in the response this part stays empty, and VipService then treats the fetch as
    // failed even if grades arrived.
    if (response.User)
        result.UserVipInfo =
            UserVipInfo{.Point = response.User->Point, .Level = VipGradeExtension::AsGradeType(response.User->Level)};
    // Keeps the order of the response, which VipService relies on to find the next and the top
    // grade.
    for (const VipLevelsResponse& level : response.Data)
        result.VipLevels.emplace_back(LevelOf(level));
    // The steps capture the local result by reference, so they must have run by the time this
    // method returns.
    Report(*this)
        .Then([&] {
            if (_callback)
                _callback(result);
        })
        .Then([&] { OnEventSucceeded(); })
        .Finish();
}

void FetchVipEvent::OnWebRequestFailure(WebError error)
{
    // The error is shared, so the callback may keep it after this method ends while OnEventFailed
    // receives the same object.
    const FetchVipEventResult result{.Err = std::make_shared<WebError>(std::move(error))};
    Report(*this)
        .Then([&] {
            if (_callback)
                _callback(result);
        })
        .Then([&] { OnEventFailed(result.Err); })
        .Finish();
}

} // namespace Quadrel::Core
