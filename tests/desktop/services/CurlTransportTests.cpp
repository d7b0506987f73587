/*
 * Runs the curl transport against real sockets on the loopback address and checks what arrives,
 * what comes back and what is logged. Requests go through HttpClientProvider, directly or inside
 * one of the two detectors, and Finish gives their result. The fixture's request helpers clear
 * Lines first, so a test that uses them sees the log of its last call alone. The other end is an
 * httplib server on a thread of its own, or a bare socket that refuses or stays silent.
 */
#include "desktop/services/CurlTransport.h"

#include "modules/Common/Web/HttpClientProvider.h"
#include "modules/Cultures/CulturesManager.h"
#include "modules/TesterDetection/TesterDetector.h"
#include "support/ModulesHost.h"
#include "support/ScopedVariable.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace Desktop
{
namespace
{
using namespace TamrelModules;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* HOST = "127.0.0.1";
constexpr float PATIENT_SEC = 3600;
constexpr float BRIEF_SEC = 0.05f;

// Serves on a free port of the loopback address for as long as it lives.
class Serving
{
public:
    // Members are initialised in the order of their declaration, so the port is bound before the
    // thread listens on it. The wait ensures that a Serving destroyed at once already has a
    // running server to stop.
    explicit Serving(httplib::Server& server)
        : _server(server), _port(server.bind_to_any_port(HOST)), _thread([&server] { server.listen_after_bind(); })
    {
        while (!_server.is_running())
            std::this_thread::yield();
    }

    // stop() makes listen_after_bind return, and the jthread is joined right after, when the
    // members are destroyed. The server must therefore outlive this object.
    ~Serving() { _server.stop(); }

    std::string Url(const std::string& scheme) const { return scheme + "://" + HOST + ':' + std::to_string(_port); }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

// A port that nobody serves: it refuses connections, or takes them and never answers.
class DeadPort
{
public:
    // A TCP socket that is bound but does not listen refuses connections, while one that listens
    // lets the kernel complete them without an accept. Keeping the socket open holds the port, so
    // no other program can begin to serve it.
    explicit DeadPort(bool isAccepting)
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Port 0 left the choice to the kernel, so the real number has to be read back before the
        // URL is built.
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        Url = std::string("http://") + HOST + ':' + std::to_string(ntohs(address.sin_port));
        if (isAccepting)
            listen(_socket, 8);
    }

    ~DeadPort() { close(_socket); }

    int Accept() const { return accept(_socket, nullptr, nullptr); }

    std::string Url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

struct Loopback : testing::Test, Testing::ModulesHost
{
    // Every path of the server answers so.
    std::string Serve(int status, const std::string& body)
    {
        return Serve([=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        });
    }

    std::string Serve(const httplib::Server::Handler& handler)
    {
        // The old thread still uses the old server, so it is stopped and joined before emplace
        // destroys that server.
        Running.reset();
        Server.emplace().Get(".*", handler).Post(".*", handler);
        return Running.emplace(*Server).Url("http");
    }

    WebProviderResponse Get(const std::string& url, float timeout = PATIENT_SEC)
    {
        Lines.clear();
        return Finish(HttpClientProvider(Transport, Loop, timeout).Get(url));
    }

    std::string DetectCountry(const std::string& endpoint, float timeout = PATIENT_SEC)
    {
        Lines.clear();
        CulturesManager manager({Loop, Preferences, Device, Transport, endpoint});
        manager.BeginDetection(timeout);
        Finish(manager.WaitDetectionEndAsync());
        return manager.Country();
    }

    ETesterStatus DetectTester(const std::string& endpoint, float timeout = PATIENT_SEC)
    {
        Lines.clear();
        TesterDetector detector({Loop, Preferences, Device, Transport, endpoint});
        detector.BeginDetection(false, timeout);
        Finish(detector.WaitDetectionEndAsync());
        return detector.Status();
    }

    // Loopback never goes through a proxy, so one that does not exist must not matter.
    Testing::ScopedVariable PlainProxy{"http_proxy", "http://127.0.0.1:1"};
    Testing::ScopedVariable NoExceptions{"no_proxy", ""};
    Testing::ScopedVariable NoUpperCaseExceptions{"NO_PROXY", ""};

    CurlTransport Transport;
    std::optional<httplib::Server> Server;
    std::optional<Serving> Running;
};

TEST_F(Loopback, EachKindOfRequestArrivesAsItWasMade)
{
    const std::string url =
        Serve([](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
        }) +
        "/v1/echo";
    const HttpClientProvider provider(Transport, Loop, PATIENT_SEC);

    EXPECT_EQ(Finish(provider.Get(url)), (WebProviderResponse{true, "GET  "}));
    // In form encoding a space becomes +, & becomes %26, = becomes %3D and the letter я its two
    // UTF-8 bytes, %D1%8F.
    EXPECT_EQ(Finish(provider.Post(url, FormData{{"a b", "1&2=я"}, {"c", ""}})).Message,
              "POST application/x-www-form-urlencoded a+b=1%262%3D%D1%8F&c=");
    EXPECT_EQ(Finish(provider.Post(url, "hi", "text/plain")).Message, "POST text/plain; charset=utf-8 hi");
    EXPECT_EQ(Lines.back(), "Verbose Web: [200] Msg: POST text/plain; charset=utf-8 hi, url: echo");
    EXPECT_THAT(Finish(provider.Get(url, "{}")).Message, StartsWith("GET application/json; charset=utf-8"));
}

TEST_F(Loopback, AnErrorStatusKeepsItsBodyAndLogsTheDataButNoFormValue)
{
    const std::string url = Serve(404, "gone") + "/v1/thing";
    const HttpClientProvider provider(Transport, Loop, PATIENT_SEC);
    EXPECT_EQ(Finish(provider.Post(url, FormData{{"key", "secret"}})), (WebProviderResponse{false, "gone"}));
    Finish(provider.Post(url, "{}"));
    // Lines is not cleared between the two requests, so both show up: the form as no more than its
    // type, the JSON text in full.
    EXPECT_THAT(Lines,
                ElementsAre("Verbose Web: [404] Msg: gone, data: std::pair<std::string, std::string>[], url: thing",
                            "Verbose Web: [404] Msg: gone, data: {}, url: thing"));
}

TEST_F(Loopback, AReplyOverTheLimitIsAFailure)
{
    // The limit is inclusive: 1048576 bytes pass, and one more gives a default response, not a
    // body cut short.
    EXPECT_EQ(Get(Serve(200, std::string(1 << 20, 'x'))).Message.size(), 1u << 20);
    EXPECT_EQ(Get(Serve(200, std::string((1 << 20) + 1, 'x')) + "/big"), WebProviderResponse{});
    EXPECT_THAT(Lines, ElementsAre("Verbose Web: [HttpError] url: big, Msg: the reply is too long"));
}

TEST_F(Loopback, OnlyHttpsLeavesTheMachineAndNoRedirectLeavesHttps)
{
    for (const char* url :
         {"http://example.test/x", "http://127.0.0.1.example.test/x", "http://localhost@example.test/x",
          "http://128.0.0.1/x", "file:///etc/hostname", "ftp://127.0.0.1/x"})
    {
        EXPECT_EQ(Get(url), WebProviderResponse{});
        EXPECT_THAT(Lines, ElementsAre(HasSubstr("only https is allowed"))) << url;
    }

    const std::string url = Serve([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/from")
            response.set_redirect("/to");
    });
    EXPECT_TRUE(Get(url + "/to").IsSuccessful);
    EXPECT_FALSE(Get(url + "/from").IsSuccessful);
}

TEST_F(Loopback, ASelfSignedCertificateIsRefused)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key. It is
    // current for an hour, so its dates give no cause for refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Serving serving(server);
    EXPECT_EQ(Get(serving.Url("https")), WebProviderResponse{});
    EXPECT_THAT(Lines, ElementsAre(HasSubstr("certificate")));
}

TEST_F(Loopback, DroppingARequestHangsUpWithoutWaitingForTheServer)
{
    const DeadPort silent(true);
    auto request = HttpClientProvider(Transport, Loop, PATIENT_SEC).Get(silent.Url);
    // Waiting for the connection here makes sure that the cancel meets an open one.
    const int connection = silent.Accept();
    Pass(1);
    EXPECT_TRUE(request.IsPending());
    request.Cancel();

    char byte = 0;
    ssize_t count = 0;
    // What the client had already sent is read away first. Then recv returns 0 for an orderly
    // close and -1 for an error; the time-out is an hour, so it cannot be what ends the request.
    while ((count = recv(connection, &byte, 1, 0)) > 0)
        continue;
    close(connection);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(Lines.empty());
}

TEST_F(Loopback, BothDetectionsGetTheirAnswersFromTheirPaths)
{
    Device.Identifier = "abc";
    const std::string endpoint = Serve([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" && request.path == "/v1/ip/country.json")
            response.body = R"({"country":"BR"})";
        // The digits are the SHA-256 of the identifier abc in upper-case hexadecimal.
        if (request.path == "/check_tester" &&
            request.body == "hash256=BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD")
            response.body = "1";
    });

    EXPECT_EQ(DetectCountry(endpoint), "br");
    EXPECT_THAT(Lines, ElementsAre(R"(Verbose Web: [200] Msg: {"country":"BR"}, url: country.json)",
                                   "Info Cultures: Country: br, Lang: en"));
    // The handler compares whole paths, so the slash added here must not turn into a double one.
    EXPECT_EQ(DetectTester(endpoint + '/'), ETesterStatus::Tester);
    EXPECT_THAT(Lines,
                ElementsAre("Info TesterDetection: Start detection", "Verbose DeviceUtils: Advertising ID: abc",
                            "Verbose Web: [200] Msg: 1, url: check_tester", "Info TesterDetection: Status: Tester"));
}

TEST_F(Loopback, GarbageGivesTheDevicesRegionAndAnOrdinaryUser)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The status is 200, so the content itself has to be rejected.
    const std::string endpoint = Serve(200, std::string("\xFF\0{\"coun", 8));
    EXPECT_EQ(DetectCountry(endpoint), "us");
    // An unreadable answer still counts as User, whereas a request that fails leaves the status
    // Unknown, as the next test shows.
    EXPECT_EQ(DetectTester(endpoint), ETesterStatus::User);
}

TEST_F(Loopback, BothDetectionsFallBackWhenTheServiceFailsRefusesOrNeverAnswers)
{
    // The time-out is real time, so it comes although game time stands still.
    Clock.SetScale(0);
    const DeadPort refusing(false);
    const DeadPort silent(true);
    const std::tuple<std::string, float, std::string> cases[]{
        {Serve(500, R"({"country":"BR"})"), PATIENT_SEC, "Verbose Web: [500] Msg: "},
        {refusing.Url, PATIENT_SEC, "Verbose Web: [HttpError] url: "},
        {silent.Url, BRIEF_SEC, "Verbose Web: [HttpCancelled], url: "}};

    for (const auto& [endpoint, timeout, line] : cases)
    {
        EXPECT_EQ(DetectCountry(endpoint, timeout), "us");
        EXPECT_THAT(Lines,
                    ElementsAre(AllOf(StartsWith(line), HasSubstr("url: country.json")),
                                "Warning Cultures: Retrieved country info from service is null, use system instead",
                                "Info Cultures: Country: us, Lang: en"));

        EXPECT_EQ(DetectTester(endpoint, timeout), ETesterStatus::Unknown);
        EXPECT_THAT(Lines, Contains(AllOf(StartsWith(line), HasSubstr("url: check_tester"), HasSubstr(", data: "))));
        EXPECT_EQ(Preferences.GetInt("tamrel_modules_tester_detector_is_tester"), -1);
    }
}
}
}
