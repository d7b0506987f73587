#include "engine/core/StackTrace.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine
{
namespace
{
// The stack is unwound by the time an exception is caught, so it is recorded at the throw.
struct ThrowSite
{
    const void* Exception = nullptr;
    std::array<void*, 24> Frames{};
    int FrameCount = 0;
};

thread_local ThrowSite lastThrow;

// Functions that the program does not export are given as an offset, which addr2line resolves.
std::string DescribeFrame(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return fmt::format("{}", address);

    if (info.dli_sname == nullptr)
    {
        const std::string_view path = info.dli_fname;
        const auto offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase);
        return fmt::format("{}+{:#x}", path.substr(path.rfind('/') + 1), offset);
    }

    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : info.dli_sname;
}
}

std::string StackTraceOf(const std::exception& error)
{
    if (lastThrow.Exception != dynamic_cast<const void*>(&error))
        return {};

    // The first frame is the recording itself.
    std::string trace;
    for (int i = 1; i < lastThrow.FrameCount; ++i)
        trace += fmt::format("  at {}\n", DescribeFrame(lastThrow.Frames[i]));
    return trace;
}
}

// Every throw expression calls this function of the C++ ABI. Ours stands in front of the run-time library's.
namespace __cxxabiv1
{
extern "C" void __cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*))
{
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto realThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));

    auto& site = Engine::lastThrow;
    site.Exception = exception;
    site.FrameCount = backtrace(site.Frames.data(), static_cast<int>(site.Frames.size()));
    realThrow(exception, type, destroy);
    std::abort();
}
}
