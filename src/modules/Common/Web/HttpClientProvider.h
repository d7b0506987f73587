#pragma once

#include "engine/tasks/Task.h"
#include "modules/Common/Web/IHttpTransport.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
class Scheduler;
}

namespace TamrelModules::inline Common::inline Web
{
// The outcome of a request. The message is the reply's body, whatever its status, and empty without a reply.
struct WebProviderResponse
{
    bool IsSuccessful = false;
    std::string Message;

    bool operator==(const WebProviderResponse&) const = default;
};

using FormData = std::vector<std::pair<std::string, std::string>>;

// The address of a path at a service; empty when the service has no endpoint.
std::string MakeUrl(std::string_view endpoint, std::string_view path);

// Sends requests, logs each outcome and turns failures into values. A request may outlive its provider.
class HttpClientProvider
{
public:
    static constexpr float SHORT_INTERVAL_SEC = 5;
    static constexpr float LONG_INTERVAL_SEC = 30;
    static constexpr float FROM_SHORT_TO_LONG_INTERVAL_SEC = 60;
    static constexpr const char* JSON_TYPE = "application/json";

    HttpClientProvider(IHttpTransport& transport, Engine::Scheduler& scheduler, float requestTimeoutSec = 30)
        : _transport(transport), _scheduler(scheduler), _currTimeout(requestTimeoutSec)
    {
    }

    // An empty address fails at once, with no traffic.
    Engine::Task<WebProviderResponse> Get(std::string url) const;
    Engine::Task<WebProviderResponse> Get(std::string url, std::string json) const;
    Engine::Task<WebProviderResponse> Post(std::string url, const FormData& postData) const;
    Engine::Task<WebProviderResponse> Post(std::string url, const std::string& postData,
                                           const std::string& mediaType = JSON_TYPE) const;

    // Repeats a GET, or a POST of the content, until one succeeds.
    Engine::Task<WebProviderResponse> SendRequestInIntervalsAsync(std::string url, std::string content = {}) const;

private:
    // These two keep a copy of the provider.
    static Engine::Task<WebProviderResponse> Send(HttpClientProvider self, HttpRequest request, std::string dataText);
    static Engine::Task<WebProviderResponse> Repeat(HttpClientProvider self, std::string url, std::string content);

    IHttpTransport& _transport;
    Engine::Scheduler& _scheduler;
    float _currTimeout;
};
}
