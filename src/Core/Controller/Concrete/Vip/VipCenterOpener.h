#pragma once

#include <memory>

namespace Quadrel::Core {

class IContext;
class ILoadingController;

/// Opens the VIP center in `context` and takes the loading overlay down once its view has loaded, or at once when
/// it does not open.
void OpenVipCenter(IContext& context, const std::shared_ptr<ILoadingController>& loading);

} // namespace Quadrel::Core
