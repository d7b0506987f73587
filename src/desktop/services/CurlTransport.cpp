/*
 * Sends HTTP requests through libcurl without blocking the caller. Send makes a Call, whose thread
 * runs Perform, and that builds a Transfer and drives it to its end. The reply or the exception
 * travels back through a future and comes out of TakeReply. In the other direction, destroying the
 * Call requests a stop, which wakes the transfer's poll and makes it throw.
 */
#include "desktop/services/CurlTransport.h"

#include "engine/core/Math.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <array>
#include <future>
#include <thread>

namespace Desktop
{
namespace
{
using TamrelModules::HttpError;
using TamrelModules::HttpReply;
using TamrelModules::HttpRequest;

constexpr long MAX_REDIRECTS = 5;
// The longest single wait. Network activity or a wake-up ends it sooner.
constexpr int POLL_MS = 1000;

// Calls the library's own function to free a thing.
template <auto Release>
struct ReleasedBy
{
    void operator()(auto* thing) const { Release(thing); }
};

// A unique_ptr skips its deleter on null, so a handle that was not created or a header list that
// was not needed costs nothing.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, ReleasedBy<Release>>;

// Only the first request pays for this.
void StartLibrary()
{
    // A function's static is initialised once even when several threads arrive together. The
    // result is kept, so after a failure later requests throw too.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
        throw HttpError(curl_easy_strerror(result));
}

std::string UrlPart(CURLU* url, CURLUPart part)
{
    // Stays null when the URL lacks the part, which then reads as an empty string. Otherwise
    // libcurl allocates the text, and the returned string is a copy made before the owner frees
    // it.
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const Owned<char, curl_free> owned(text);
    return text ? text : "";
}

bool IsLoopback(const std::string& host)
{
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl gives an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

// One request, from its set-up to its reply.
class Transfer
{
public:
    explicit Transfer(const HttpRequest& request)
    {
        if (!_url || !_multi || !_easy)
            throw HttpError("the HTTP client could not be created");

        SetAddress(request.Url);
        SetBody(request);
        SetLimits(request.TimeoutSec);
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    // libcurl holds pointers to this object and its error buffer, so it must stay where it was
    // built.
    Transfer(const Transfer&) = delete;
    // The easy handle must leave the multi handle before either is freed. Removing one that was
    // never added does no harm.
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    HttpReply Run(const std::stop_token& stop)
    {
        // If the stop came earlier, this calls back at once and the loop below does not start. A
        // wake-up that lands between the loop's check and the poll is not lost, because it ends
        // the next poll. curl_multi_wakeup may be called from another thread.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        Check(curl_multi_add_handle(_multi.get(), _easy.get()));
        while (!stop.stop_requested())
        {
            int count = 0;
            Check(curl_multi_perform(_multi.get(), &count));
            // Only one transfer is in this multi handle, so the first message is its end.
            if (const CURLMsg* end = curl_multi_info_read(_multi.get(), &count))
                return Finish(end->data.result);
            Check(curl_multi_poll(_multi.get(), nullptr, 0, POLL_MS, nullptr));
        }
        throw TamrelModules::HttpCancelled("the request was abandoned");
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must already have the
    // option's exact type. That is why the numbers are written as 1L or cast to curl_off_t.
    template <typename T>
    void Set(CURLoption option, T value)
    {
        if (const CURLcode result = curl_easy_setopt(_easy.get(), option, value); result != CURLE_OK)
            throw HttpError(curl_easy_strerror(result));
    }

    static void Check(CURLMcode result)
    {
        if (result != CURLM_OK)
            throw HttpError(curl_multi_strerror(result));
    }

    void SetAddress(const std::string& url)
    {
        // With no flags set, a URL without a scheme is refused here instead of being guessed at.
        if (const CURLUcode result = curl_url_set(_url.get(), CURLUPART_URL, url.c_str(), 0); result != CURLUE_OK)
            throw HttpError(curl_url_strerror(result));

        const std::string scheme = UrlPart(_url.get(), CURLUPART_SCHEME);
        const bool isLoopback = IsLoopback(UrlPart(_url.get(), CURLUPART_HOST));
        if (scheme != "https" && !(scheme == "http" && isLoopback))
            throw HttpError("only https is allowed, or http on loopback");

        // Hands over the URL as already parsed, so the address that was checked is the one that is
        // used.
        Set(CURLOPT_CURLU, _url.get());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        // A redirect may lead to https only, even when the request began as http on loopback.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");

        // A proxy would carry the plain text off the machine.
        if (isLoopback)
            Set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    }

    void SetBody(const HttpRequest& request)
    {
        // The content type decides whether a body goes out. Without one, libcurl's default request
        // stands.
        if (request.ContentType.empty())
            return;

        // libcurl does not copy the list, so a member keeps it until the transfer is over.
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.ContentType).c_str()));
        Set(CURLOPT_HTTPHEADER, _headers.get());
        // Must come before the body is copied. Without a size libcurl would measure the body as a
        // C string and stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body.data());
        // Setting post fields turns the request into a POST, so a GET with a body has to name its
        // method again.
        if (request.Method == TamrelModules::EHttpMethod::Get)
            Set(CURLOPT_CUSTOMREQUEST, "GET");
    }

    // Seconds become whole milliseconds: 2.5 gives 2500, while 0 or less is raised to 1.
    void SetLimits(float timeoutSec)
    {
        // To libcurl, 0 means no time-out at all.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(1, Engine::RoundToInt(timeoutSec * 1000)));
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Transfers run on several threads, where time-outs based on signals would not work.
        Set(CURLOPT_NOSIGNAL, 1L);

        // Otherwise a request that times out or is abandoned still waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    // The unnamed size is 1 by libcurl's contract, so count is in bytes. The limit is checked
    // before appending: a reply of exactly 1,048,576 bytes passes, and one byte more aborts the
    // transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        Transfer& self = *static_cast<Transfer*>(transfer);
        self._isTooLong = self._body.size() + count > CurlTransport::MAX_REPLY_SIZE;
        if (self._isTooLong)
            return CURL_WRITEFUNC_ERROR;

        self._body.append(bytes, count);
        return count;
    }

    HttpReply Finish(CURLcode result)
    {
        // libcurl can fail without filling the buffer, and then the code's general text serves.
        const char* reason = _errorText[0] != '\0' ? _errorText.data() : curl_easy_strerror(result);
        // A time-out throws the same type as an abandoned request, not an HttpError.
        if (result == CURLE_OPERATION_TIMEDOUT)
            throw TamrelModules::HttpCancelled(reason);
        // A refused write reaches here as a general write error, so the flag supplies the real
        // reason.
        if (result != CURLE_OK)
            throw HttpError(_isTooLong ? "the reply is too long" : reason);

        // An HTTP error status such as 404 is still a reply and does not throw.
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(_body)};
    }

    // The order of these members matters. They are destroyed from the last up, so the easy handle
    // goes before the URL, the headers and the error buffer that it points to.
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::string _body;
    bool _isTooLong = false;
    Owned<CURLU, curl_url_cleanup> _url{curl_url()};
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

// The stop token comes first because jthread passes its own there. The request is taken by value,
// so the thread does not depend on the caller's copy.
HttpReply Perform(std::stop_token stop, HttpRequest request)
{
    StartLibrary();
    return Transfer(request).Run(stop);
}

// Runs a transfer off the frame loop, where a handshake would cost frames. Dropping it wakes the thread and ends it.
class Call final : public TamrelModules::IHttpCall
{
public:
    explicit Call(HttpRequest request)
    {
        std::packaged_task work(Perform);
        // The future must be taken before the task moves into the thread. The task also catches
        // what Perform throws and stores it there.
        _reply = work.get_future();
        _thread = std::jthread(std::move(work), std::move(request));
    }

    bool IsDone() const override { return _reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Waits if the reply is not ready, and rethrows the thread's exception. It empties the future,
    // so call it once and do not ask IsDone afterwards.
    HttpReply TakeReply() override { return _reply.get(); }

private:
    std::future<HttpReply> _reply;
    // Its destructor requests the stop and then joins, so dropping a call waits for the thread to
    // finish.
    std::jthread _thread;
};
}

// A refused address or a failed transfer shows up in TakeReply, not here.
std::unique_ptr<TamrelModules::IHttpCall> CurlTransport::Send(HttpRequest request)
{
    return std::make_unique<Call>(std::move(request));
}
}
