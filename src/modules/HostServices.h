#pragma once

#include "modules/Analytics/Sdks/ICrashReporter.h"
#include "modules/Analytics/Sdks/IDtdSdk.h"
#include "modules/Analytics/Sdks/IFirebaseSdk.h"
#include "modules/Analytics/Sdks/ISocialSdk.h"
#include "modules/Common/Web/IHttpTransport.h"

namespace TamrelModules
{
// The outside services, as the host provides them. They outlive the game.
struct HostServices
{
    IHttpTransport& Http;
    IDtdSdk& Dtd;
    IFirebaseSdk& Firebase;
    ICrashReporter& CrashReporter;
    ISocialSdk& Social;
};
}
