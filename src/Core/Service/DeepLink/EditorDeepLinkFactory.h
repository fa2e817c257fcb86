#pragma once

#include "Core/Service/DeepLink/DeepLinkFactory.h"
#include "Core/Service/DeepLink/IDeepLinkFactory.h"
#include "Core/Utils/Events/DeepLinkEvent.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// The factory of development runs on a desktop: a link with "chip_link" is a free-chip gift, any other is unknown.
class EditorDeepLinkFactory final : public IDeepLinkFactory
{
public:
    explicit EditorDeepLinkFactory(DeepLinkFactory::Maker giftByLink) : _giftByLink(std::move(giftByLink)) {}

    std::shared_ptr<DeepLinkEvent> Create(const std::string& url) override;

private:
    DeepLinkFactory::Maker _giftByLink;
};

} // namespace Quadrel::Core
