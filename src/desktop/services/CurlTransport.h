#pragma once

#include "modules/Common/Web/IHttpTransport.h"

namespace Desktop
{
// HTTP through libcurl, each request on a thread of its own. Plain http is for loopback only.
class CurlTransport final : public TamrelModules::IHttpTransport
{
public:
    static constexpr std::size_t MAX_REPLY_SIZE = 1 << 20;

    std::unique_ptr<TamrelModules::IHttpCall> Send(TamrelModules::HttpRequest request) override;
};
}
