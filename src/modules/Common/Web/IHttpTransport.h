#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TamrelModules::inline Common::inline Web
{
enum class EHttpMethod
{
    Get,
    Post,
};

// One request. It has a body exactly when it has a content type.
struct HttpRequest
{
    EHttpMethod Method = EHttpMethod::Get;
    std::string Url;
    std::string Body;
    std::string ContentType;

    // Real time, whatever the game's clock does.
    float TimeoutSec = 0;
};

// What the server answered, be it a success or not.
struct HttpReply
{
    int Status = 0;
    std::string Body;
};

// A request that brought no reply.
struct HttpError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A request that was given up at its time-out.
struct HttpCancelled : HttpError
{
    using HttpError::HttpError;
};

// A request that failed for several reasons at once.
struct HttpAggregateError : HttpError
{
    explicit HttpAggregateError(std::vector<std::string> messages)
        : HttpError("several errors"), InnerMessages(std::move(messages))
    {
    }

    std::vector<std::string> InnerMessages;
};

// A request under way. Dropping it abandons the request; it may outlive its transport.
class IHttpCall
{
public:
    virtual ~IHttpCall() = default;

    virtual bool IsDone() const = 0;

    // Once, when the call is done. Throws when no reply came.
    virtual HttpReply TakeReply() = 0;
};

// The host's HTTP client. It does its work off the frame loop.
class IHttpTransport
{
public:
    virtual ~IHttpTransport() = default;

    virtual std::unique_ptr<IHttpCall> Send(HttpRequest request) = 0;
};
}
