#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Task.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <string>

namespace Platform {

/// The purchase sheet that the desktop's stand-in store shows where a phone's store would ask
/// (Views/StandIn/StandInPurchaseSheet.qml): the product and its price over the dimmed game, with Buy and Cancel. It
/// takes every press on the screen meanwhile, and the back key, which cancels. Answering takes the sheet off the screen
/// and reports the answer once.
class StandInPurchaseSheet final : public Component
{
public:
    StandInPurchaseSheet(std::string title, std::string price, std::function<void(bool bought)> answered);

    /// Puts a sheet on the screen; the task completes once it is there.
    static Task<std::shared_ptr<StandInPurchaseSheet>> Show(std::string title, std::string price,
                                                            std::function<void(bool bought)> answered);

    QQuickItem* BuyButton() const { return _buy; }
    QQuickItem* CancelButton() const { return _cancel; }
    void Answer(bool bought);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _title;
    std::string _price;
    std::function<void(bool)> _answered;
    QPointer<QQuickItem> _buy;
    QPointer<QQuickItem> _cancel;
};

} // namespace Platform
