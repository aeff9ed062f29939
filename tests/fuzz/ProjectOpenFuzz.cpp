// Fuzz target: opening a project database. Any file is refused with a
// message naming it, or opened; an opened project answers its queries.
#include "FuzzTarget.h"

#include "projectdb/ProjectDatabase.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Runs one input through a real file: the bytes go to disk, the project is opened from there and,
// if that succeeds, its read queries are run on whatever the file held. The path carries the
// process id, so parallel runs do not share a file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("vx-fuzz-project-" + std::to_string(::getpid()) + ".db")).string();
    {
        // The inner block closes the stream, so the bytes are on file before the open; truncation
        // drops a longer previous input.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        CString error;
        auto project = CProjectDatabase::Open(CString(path), error, 0);
        if (!project) {
            // Find gives an index, so 0 is a hit too.
            vxfuzz::require(error.Find(CString(path).GetString()) >= 0, "a refused project is named");
        } else {
            std::vector<CStoreyRecord> storeys;
            project->GetStoreys(storeys);
            std::vector<CComponentRecord> components;
            project->GetComponents(components);
            for (const CComponentRecord& c : components) {
                std::vector<std::pair<CString, CString>> attributes;
                project->GetAttributes(c.id, 1, attributes);
                for (const auto& [key, raw] : attributes) {
                    CString text;
                    project->GetTranslatedAttribute(c.id, 1, key, text);
                }
            }
            project->GetCurrentStoreyId();
        }
    }
    // A journal left behind would sit beside the next input, which reuses this path. The error
    // code overloads do not throw when there is nothing to remove.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + "-journal", ec);
    return 0;
}
