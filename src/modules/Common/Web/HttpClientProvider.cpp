#include "modules/Common/Web/HttpClientProvider.h"

#include "engine/tasks/Scheduler.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/Extensions.h"

#include <fmt/format.h>

namespace TamrelModules::inline Common::inline Web
{
namespace
{
// A form is logged by its type, so that its values never reach the log.
constexpr const char* FORM_DATA_TEXT = "std::pair<std::string, std::string>[]";

std::string WithCharset(const std::string& mediaType)
{
    return mediaType + "; charset=utf-8";
}

std::string EncodeFormText(std::string_view text)
{
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text)
    {
        if (UNRESERVED.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string EncodeForm(const FormData& form)
{
    std::string body;
    for (const auto& [key, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EncodeFormText(key), EncodeFormText(value));
    return body;
}

std::string DescribeFailure(const std::exception& error, const std::string& endPoint)
{
    const std::string type = Extensions::GetShortType(error);
    if (const auto* aggregate = dynamic_cast<const HttpAggregateError*>(&error))
    {
        std::string line = "[Aggr] url: " + endPoint;
        for (const std::string& message : aggregate->InnerMessages)
            line += fmt::format("| [{}] Msg: {}", type, message);
        return line;
    }

    const bool isCancelled = dynamic_cast<const HttpCancelled*>(&error) != nullptr;
    return fmt::format("[{}]{} url: {}, Msg: {}", type, isCancelled ? "," : "", endPoint, error.what());
}
}

std::string MakeUrl(std::string_view endpoint, std::string_view path)
{
    if (endpoint.ends_with('/'))
        endpoint.remove_suffix(1);
    return endpoint.empty() ? "" : std::string(endpoint).append(path);
}

Engine::Task<WebProviderResponse> HttpClientProvider::Get(std::string url) const
{
    return Send(*this, {EHttpMethod::Get, std::move(url)}, "");
}

Engine::Task<WebProviderResponse> HttpClientProvider::Get(std::string url, std::string json) const
{
    return Send(*this, {EHttpMethod::Get, std::move(url), std::move(json), WithCharset(JSON_TYPE)}, "");
}

Engine::Task<WebProviderResponse> HttpClientProvider::Post(std::string url, const FormData& postData) const
{
    return Send(*this, {EHttpMethod::Post, std::move(url), EncodeForm(postData), "application/x-www-form-urlencoded"},
                FORM_DATA_TEXT);
}

Engine::Task<WebProviderResponse> HttpClientProvider::Post(std::string url, const std::string& postData,
                                                           const std::string& mediaType) const
{
    return Send(*this, {EHttpMethod::Post, std::move(url), postData, WithCharset(mediaType)}, postData);
}

Engine::Task<WebProviderResponse> HttpClientProvider::SendRequestInIntervalsAsync(std::string url,
                                                                                  std::string content) const
{
    return Repeat(*this, std::move(url), std::move(content));
}

Engine::Task<WebProviderResponse> HttpClientProvider::Send(HttpClientProvider self, HttpRequest request,
                                                           std::string dataText)
{
    const std::string endPoint = Extensions::GetEndPoint(request.Url);
    const std::string dataPart = dataText.empty() ? "" : ", data: " + dataText;
    request.TimeoutSec = self._currTimeout;

    WebProviderResponse response;
    std::string line;
    try
    {
        if (request.Url.empty())
            throw HttpError("no endpoint is set");

        const std::unique_ptr<IHttpCall> call = self._transport.Send(std::move(request));
        const std::function<bool()> isDone = [&call] { return call->IsDone(); };
        co_await self._scheduler.Until(isDone);

        const HttpReply reply = call->TakeReply();
        response = {reply.Status >= 200 && reply.Status <= 299, reply.Body};
        line = fmt::format("[{}] Msg: {}{}, url: {}", reply.Status, reply.Body, response.IsSuccessful ? "" : dataPart,
                           endPoint);
    }
    catch (const std::exception& error)
    {
        line = DescribeFailure(error, endPoint) + dataPart;
    }
    ModulesLogger::Verbose(ELogTag::Web, line);
    co_return response;
}

Engine::Task<WebProviderResponse> HttpClientProvider::Repeat(HttpClientProvider self, std::string url,
                                                             std::string content)
{
    for (float paused = 0;;)
    {
        Engine::Task<WebProviderResponse> request = content.empty() ? self.Get(url) : self.Post(url, content);
        const WebProviderResponse response = co_await request;
        if (response.IsSuccessful)
            co_return response;

        const float pause = paused > FROM_SHORT_TO_LONG_INTERVAL_SEC ? LONG_INTERVAL_SEC : SHORT_INTERVAL_SEC;
        co_await self._scheduler.Delay(pause);
        paused += pause;
    }
}
}
