#pragma once

#include "desktop/services/CurlTransport.h"
#include "desktop/services/DesktopDevice.h"
#include "desktop/services/StandInCrashReporter.h"
#include "desktop/services/StandInSdks.h"
#include "modules/HostServices.h"

namespace Desktop
{
// All that the desktop puts in place of the phone and its services. It must outlive the game.
class DesktopServices
{
public:
    explicit DesktopServices(const std::string& dataFolder) : _device(dataFolder), _reports(dataFolder) {}

    Engine::IDevice& Device() { return _device; }
    TamrelModules::HostServices Host() { return {_http, _dtd, _firebase, _crashReporter, _social}; }

private:
    DesktopDevice _device;
    ReportFile _reports;
    CurlTransport _http;
    StandInDtdSdk _dtd{_reports};
    StandInFirebaseSdk _firebase{_reports};
    StandInCrashReporter _crashReporter{_reports};
    StandInSocialSdk _social{_reports};
};
}
