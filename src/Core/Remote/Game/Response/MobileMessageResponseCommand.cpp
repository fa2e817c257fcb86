/*
 * Answers a demand to update by putting up a popup and then dropping the connection. Both services
 * are optional, so either half can happen without the other. The message's link is not judged when
 * the popup is made but when its button is pressed, through IsOpenableUpdateLink.
 */
#include "Core/Remote/Game/Response/MobileMessageResponseCommand.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/UrlOpener.h"
#include "Platform/Json/Json.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <array>

namespace Quadrel::Core {

MobileMessageResponseCommand::MobileMessageResponseCommand(const ServiceLocatorPtr& locator) :
    _remoteLayer(OptionalService<IRemoteLayer>(locator)), _popups(OptionalService<IBasicPopupManager>(locator))
{}

bool MobileMessageResponseCommand::IsOpenableUpdateLink(std::string_view link)
{
    static constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
    return std::ranges::any_of(schemes, [link](std::string_view scheme) {
        return link.size() > scheme.size() && Runtime::ToLower(link.substr(0, scheme.size())) == scheme;
    });
}

void MobileMessageResponseCommand::ExecuteCommand(MobileMessageResponse& reply)
{
    if (_popups) {
        // The button can be pressed after this method has returned, so its action captures a copy
        // of the link instead of referring to the reply.
        std::string link = reply.ButtonLink.value_or("");
        BasicPopupButton button{.Type = PopupButtonType::GreenWithText,
                                .ButtonText = Util::Localized("forced_update_popup_button"),
                                .ButtonAction =
                                    [link] {
                                        if (link.empty())
                                            return;
                                        if (!IsOpenableUpdateLink(link)) {
                                            Logger::Warn("[MobileMessageResponseCommand] ignored an update link "
                                                         "that is no web or store address");
                                            return;
                                        }
                                        Platform::OpenUrl(link);
                                    },
                                .IsDisposableOnAction = false};
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::Localized("forced_update_text"))
                                      .SetRightButton(std::move(button))
                                      .WithOnTop()
                                      .WithBackground()
                                      .Build(),
                                  false);
    }
    // Kept outside the popup's condition, so the log-out happens even when no popup can be shown.
    if (_remoteLayer)
        _remoteLayer->Disconnect(true);
}

} // namespace Quadrel::Core
