#pragma once

#include "Core/Contexts/IContextInitializer.h"

namespace Quadrel::Core {

/// The locator of one screen context over the master locator, with the master context as parent.
std::shared_ptr<IContextInitializer::Locator>
BindContext(ContextInitializerType context, const std::shared_ptr<IContextInitializer::Master>& masterServiceLocator);

} // namespace Quadrel::Core
