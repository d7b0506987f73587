/*
 * Replaces the network, analytics, crash and social services with objects that note what they are
 * told. Commands end up as text lines or counters that a test compares, while callbacks are stored
 * so that the test decides when, and with what, they are answered. FakeServices owns one of each
 * and passes them to the game or to the modules as a HostServices.
 */
#pragma once

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "modules/HostServices.h"

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The outside services, recording what they are told. A call is one line: "game action=launch".
namespace Testing
{
namespace Detail
{
// Writes whichever type the variant holds; boolalpha makes a bool read "true" instead of "1".
template <typename Variant>
std::string ValueText(const Variant& value)
{
    std::ostringstream text;
    std::visit([&](auto held) { text << std::boolalpha << held; }, value);
    return text.str();
}

// Joins the parameters in the order given, separated by spaces: a name "game" with action "launch"
// and a true flag "first" gives "game action=launch first=true". Without parameters it is the bare
// name.
template <typename Parameter>
std::string EventText(std::string_view name, std::span<const Parameter> parameters)
{
    std::string text(name);
    for (const Parameter& parameter : parameters)
        text.append(" ").append(parameter.Name).append("=").append(ValueText(parameter.Value));
    return text;
}
}

// A network on which every request ends at the next frame. Until a test says otherwise, it is down.
struct FakeHttp final : TamrelModules::IHttpTransport
{
    using Responder = std::function<TamrelModules::HttpReply(const TamrelModules::HttpRequest&)>;

    // A request that is answered when its reply is taken.
    struct Call final : TamrelModules::IHttpCall
    {
        bool IsDone() const override { return !IsSilent; }
        // The responder runs here and not in Send, so an HttpError reaches the caller when it
        // takes the reply, as a real network failure would.
        TamrelModules::HttpReply TakeReply() override { return Answer(); }

        bool IsSilent = false;
        std::function<TamrelModules::HttpReply()> Answer;
    };

    std::unique_ptr<TamrelModules::IHttpCall> Send(TamrelModules::HttpRequest request) override
    {
        // Recorded by copy first, since the request is moved into the answer below.
        Requests.push_back(request);
        auto call = std::make_unique<Call>();
        // Silence is fixed when the request is sent; clearing the flag later does not end a call
        // already under way.
        call->IsSilent = IsSilent;
        // Binds a copy of the current responder, so changing Respond or calling AnswerAll affects
        // later requests only.
        call->Answer = std::bind_front(Respond, std::move(request));
        return call;
    }

    void AnswerAll(int status, const std::string& body)
    {
        // Captures by value, because the responder outlives this call and its body argument.
        Respond = [=](const auto&) { return TamrelModules::HttpReply{status, body}; };
    }

    Responder Respond = [](const auto&) -> TamrelModules::HttpReply { throw TamrelModules::HttpError("offline"); };

    // Requests that are sent while this is set never end.
    bool IsSilent = false;

    std::vector<TamrelModules::HttpRequest> Requests;
};

// The devtodev SDK. A test gives the user id through AnswerUserId.
struct FakeDtdSdk final : TamrelModules::IDtdSdk
{
    void Initialize(const std::string& appKey, TamrelModules::EDtdLogLevel level, bool isTrackingEnabled) override
    {
        // The line ends in " tracking" only when tracking is enabled.
        Calls.push_back("init " + appKey + ' ' + Engine::EnumName(level) + (isTrackingEnabled ? " tracking" : ""));
    }

    void SetLogLevel(TamrelModules::EDtdLogLevel level) override
    {
        Calls.push_back("level " + Engine::EnumName(level));
    }
    // Leaves no line in Calls. Until the game has asked, AnswerUserId is empty and calling it
    // throws; a second request replaces the first callback.
    void RequestUserId(std::function<void(const std::string&)> onUserId) override { AnswerUserId = onUserId; }
    void MarkTester() override { Calls.push_back("tester"); }

    void SetUserProperty(std::string_view name, TamrelModules::AnalyticsValue value) override
    {
        Calls.push_back("property " + std::string(name) + '=' + Detail::ValueText(value));
    }

    void CustomEvent(std::string_view name, std::span<const TamrelModules::DtdParameter> parameters) override
    {
        // The same line goes to both lists, so Events can be checked alone while Calls keeps its
        // order among the other calls.
        Calls.push_back(Events.emplace_back(Detail::EventText(name, parameters)));
    }

    void AdImpression(const std::string& network, double revenue, const std::string& placement,
                      const std::string& adIdentifier) override
    {
        // std::to_string writes six decimals, so a revenue of 0.25 appears as 0.250000.
        Calls.push_back("impression " + network + ' ' + std::to_string(revenue) + ' ' + placement + ' ' + adIdentifier);
    }

    void Tutorial(int step) override { Calls.push_back("tutorial " + std::to_string(step)); }
    void SendBufferedEvents() override { Calls.push_back("flush"); }

    std::vector<std::string> Calls;

    // The custom events among the calls.
    std::vector<std::string> Events;

    std::function<void(const std::string&)> AnswerUserId;
};

// The Firebase SDK. A test ends the dependency check through AnswerCheck.
struct FakeFirebaseSdk final : TamrelModules::IFirebaseSdk
{
    void CheckAndFixDependencies(std::function<void(TamrelModules::EDependencyStatus)> onChecked) override
    {
        Calls.push_back("check");
        // Nothing is answered here: the check stays open until the test calls AnswerCheck with a
        // status.
        AnswerCheck = onChecked;
    }

    void EnableAnalyticsCollection() override { Calls.push_back("enable"); }

    void SetUserProperty(std::string_view name, std::string_view value) override
    {
        Calls.push_back("property " + std::string(name) + '=' + std::string(value));
    }

    void LogEvent(std::string_view name, std::span<const TamrelModules::FirebaseParameter> parameters) override
    {
        Calls.push_back(Detail::EventText(name, parameters));
    }

    std::vector<std::string> Calls;
    std::function<void(TamrelModules::EDependencyStatus)> AnswerCheck;
};

// The crash reporter.
struct FakeCrashReporter final : TamrelModules::ICrashReporter
{
    void AddLogLine(const std::string& line) override { Lines.push_back(line); }
    // Setting a key again overwrites it, so only the latest value is kept.
    void SetCustomKey(const std::string& key, const std::string& value) override { Keys[key] = value; }
    void ReportNonFatal(const std::string& message) override { NonFatals.push_back(message); }

    void ReportUncaughtAsFatal(Engine::Log& log) override
    {
        // Collects only messages of kind Exception; ordinary errors are passed over. The handler
        // holds this, so the reporter must stay where it is while the subscription lives.
        Watching = log.EvMessage.Subscribe([this](const Engine::LogMessage& message) {
            if (message.Kind == Engine::ELogKind::Exception)
                Fatals.push_back(message.Text);
        });
    }

    std::vector<std::string> Lines;
    std::map<std::string, std::string> Keys;
    std::vector<std::string> NonFatals;
    std::vector<std::string> Fatals;
    Engine::Subscription Watching;
};

// The social SDK.
struct FakeSocialSdk final : TamrelModules::ISocialSdk
{
    void Init() override { ++InitCount; }

    int InitCount = 0;
};

// All five, ready to be handed to the game.
struct FakeServices
{
    // The five are matched by position, so their order must stay that of HostServices.
    TamrelModules::HostServices Host() { return {Http, Dtd, Firebase, CrashReporter, Social}; }

    FakeHttp Http;
    FakeDtdSdk Dtd;
    FakeFirebaseSdk Firebase;
    FakeCrashReporter CrashReporter;
    FakeSocialSdk Social;
};
}
