#include "modules/Analytics/Firebase/Components/EventDataFirebase.h"

namespace TamrelModules::inline Analytics::inline Firebase::inline Components
{
void EventDataFirebase::SetData(std::string name, std::vector<Param> args)
{
    _name = std::move(name);
    _args = std::move(args);
}

void EventDataFirebase::ReportEvent(IFirebaseSdk& sdk) const
{
    std::vector<FirebaseParameter> parameters;
    for (const Param& param : _args)
        std::visit([&](const auto& value) { parameters.push_back({param.Name, value}); }, param.Value);
    sdk.LogEvent(_name, parameters);
}
}
