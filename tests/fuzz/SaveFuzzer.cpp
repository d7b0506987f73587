/*
 * Passes each libFuzzer input to FuzzSave, whose escaping exceptions stop the run.
 */
#include "fuzz/SaveFuzzer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Testing::FuzzSave({reinterpret_cast<const char*>(data), size});
    return 0;
}
