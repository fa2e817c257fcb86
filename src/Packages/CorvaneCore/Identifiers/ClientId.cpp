#include "Packages/CorvaneCore/Identifiers/ClientId.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Core {

ClientId::ClientId(int value, std::optional<std::string> name) : _value(value)
{
    if (Preconditions::NotNullOrEmpty(name, "name"))
        _name = std::move(*name);
    else
        _name = Format("Unknown ({0})", value);
}

const ClientId ClientId::Unknown(-1, "Unknown");
const ClientId ClientId::Web(1, "Web");
const ClientId ClientId::iPhone(2, "iPhone");
const ClientId ClientId::AndroidPhone(3, "AndroidPhone");
const ClientId ClientId::AndroidTablet(13, "AndroidTablet");
const ClientId ClientId::Kindle(24, "Kindle");
const ClientId ClientId::iPad(25, "iPad");
const ClientId ClientId::PC(273, "PC");
const ClientId ClientId::MAC(274, "MAC");
const ClientId ClientId::ArmMAC(275, "ArmMAC");
const ClientId ClientId::DotNetCore(348, "DotNetCore");
const ClientId ClientId::WebGLFacebook(438, "WebGLFacebook");
const ClientId ClientId::CorvaneConnectAndroidTablet(514, "CorvaneConnectAndroidTablet");
const ClientId ClientId::CorvaneConnectAndroidPhone(515, "CorvaneConnectAndroidPhone");

} // namespace Corvane::Core
