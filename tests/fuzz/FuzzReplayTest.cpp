// Runs a fuzz target on its seeds and on the inputs of the faults fuzzing
// found (kept as regression cases), in the normal test suite.
#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputs()
{
    std::vector<fs::path> files;
    std::stringstream list(VX_FUZZ_SEEDS);
    std::string entry;
    while (std::getline(list, entry, '|')) {
        if (fs::is_directory(entry)) {
            for (const auto& e : fs::directory_iterator(entry))
                if (e.is_regular_file())
                    files.push_back(e.path());
        } else if (fs::is_regular_file(entry)) {
            files.push_back(entry);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// One test per target, named after it (VX_FUZZ_NAME).
TEST(FuzzReplay, VX_FUZZ_NAME)
{
    const std::vector<fs::path> files = inputs();
    ASSERT_FALSE(files.empty()) << "no seeds in " << VX_FUZZ_SEEDS;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(0, LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
    }
}

} // namespace
