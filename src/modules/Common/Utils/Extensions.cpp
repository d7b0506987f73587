#include "modules/Common/Utils/Extensions.h"

#include "veskframework/Common/VeskTypeName.h"

namespace TamrelModules::inline Common::inline Utils::Extensions
{
std::string GetEndPoint(std::string_view url)
{
    return std::string(url.substr(url.rfind('/') + 1));
}

std::string GetShortType(const std::exception& ex)
{
    return Vesk::BareTypeName(typeid(ex));
}
}
