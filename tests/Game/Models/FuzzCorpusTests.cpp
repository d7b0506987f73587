/*
 * Replays the kept fuzzing inputs through the save fuzzer, where an exception fails the test.
 */
#include "engine/storage/Files.h"
#include "fuzz/SaveFuzzer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
TEST(FuzzCorpus, EveryKeptInputIsRefusedOrLoadsToAStableSave)
{
    int accepted = 0;
    for (const auto& file : std::filesystem::directory_iterator(SPANNER_FIXTURES_DIR "/../fuzz/corpus"))
        EXPECT_NO_THROW(accepted += Testing::FuzzSave(Engine::ReadFile(file.path(), file.file_size()))) << file;
    // Without this, a corpus whose inputs were all refused would still pass.
    EXPECT_GT(accepted, 0);
}
}
