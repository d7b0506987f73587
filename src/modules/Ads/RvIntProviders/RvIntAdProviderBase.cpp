#include "modules/Ads/RvIntProviders/RvIntAdProviderBase.h"

#include "engine/core/EnumName.h"
#include "modules/Common/Logs/ModulesLogger.h"

namespace TamrelModules::inline Ads::inline RvIntProviders
{
void RvIntAdProviderBase::InvokeEvAdBeforeStart(EAdFormat format) const
{
    ModulesLogger::Info(ELogTag::Ads, "Ad before start event, format: " + Engine::EnumName(format));
    EvAdBeforeStart.Raise(format);
}

void RvIntAdProviderBase::InvokeEvRewardedAdFinished(bool isSucceed, const std::string& errorMsg) const
{
    if (isSucceed)
        ModulesLogger::Info(ELogTag::Ads, "Rewarded finished with success");
    else
        ModulesLogger::Error(ELogTag::Ads, "Rewarded finished with error, msg: " + errorMsg);
    EvRewardedFinished.Raise(isSucceed, errorMsg);
}

void RvIntAdProviderBase::InvokeEvInterstitialFinished(bool isRewarded, const std::string& errorMsg)
{
    ModulesLogger::Info(ELogTag::Ads, "Interstitial Ad finished. " + errorMsg);
    EvInterstitialFinished.Raise(isRewarded, errorMsg);
}
}
