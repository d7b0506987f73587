#include "modules/Analytics/Firebase/FirebaseConnection.h"

#include "modules/Common/Logs/ModulesLogger.h"

namespace TamrelModules::inline Analytics::inline Firebase
{
void FirebaseConnection::Open(FirebaseInitializer& initializer, const std::string& readyLine)
{
    const auto onReady = [this, &sdk = initializer.Sdk(), readyLine] {
        ModulesLogger::Verbose(ELogTag::Analytics, readyLine);
        _sdk = &sdk;
        _sendBuffer.SendCached(sdk);
        _sendBuffer.Dispose();
    };
    if (initializer.IsInitialized())
        return onReady();

    _initialized = initializer.EvInitialized.Subscribe(onReady);
    initializer.Init();
}

void FirebaseConnection::Report(const EventDataFirebase& event)
{
    if (_sdk)
        event.ReportEvent(*_sdk);
    else
        _sendBuffer.CacheEvent(event);
}

void FirebaseConnection::SetProperty(std::string_view name, std::string_view value)
{
    if (_sdk)
        _sdk->SetUserProperty(name, value);
    else
        _sendBuffer.CacheProperty(name, value);
}
}
