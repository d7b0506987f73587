#pragma once

#include "modules/Analytics/Firebase/Components/DataSendBuffer.h"
#include "modules/Analytics/Firebase/FirebaseInitializer.h"

namespace TamrelModules::inline Analytics::inline Firebase
{
// A back end's way to the SDK. What it is given before the SDK is ready waits in a buffer.
class FirebaseConnection
{
public:
    FirebaseConnection() = default;
    FirebaseConnection(const FirebaseConnection&) = delete;

    // The line is logged when the SDK is ready.
    void Open(FirebaseInitializer& initializer, const std::string& readyLine);
    bool IsInitialized() const { return _sdk != nullptr; }

    void Report(const EventDataFirebase& event);
    void SetProperty(std::string_view name, std::string_view value);

private:
    IFirebaseSdk* _sdk = nullptr;
    DataSendBuffer _sendBuffer;
    Engine::Subscription _initialized;
};
}
