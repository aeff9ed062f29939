// Peak memory of loading and saving a large drawing, per megabyte of the
// drawing file.
//
// The program writes a drawing of generated storeys (PlanGenerator: walls
// and columns, as real plans have them) of about the size asked for, then
// runs itself once per figure in a fresh process, so that what the
// generator kept does not count: "load" reads the file; "save" reads it and
// saves it to a second file. Each child measures its own peak resident
// memory (VmHWM) above what it held before the load and prints it; the
// parent prints the figures:
//
//   drawing-memory file: <MB> MB, <entities> entities
//   drawing-memory load: <peak MB> MB peak, <ratio> MB per MB of drawing
//   drawing-memory save: <peak MB> MB peak, <ratio> MB per MB of drawing
//
// Arguments: [--mb N] (default 200) [--dir FOLDER] (default the temporary
// folder). The files are removed at the end.
#include "PlanGenerator.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "vxacentbase/VxAcEntInit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
long statusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

// Starts a new high-water mark from the memory held now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The child: load (and save) the file, print the peak above the start.
int measure(const std::string& what, const std::string& file, const std::string& copy)
{
    VxAcEntInitClasses();
    const long base = statusKb("VmRSS");
    resetPeak();
    CString error;
    auto db = AcDbDrawingFile::read(CString(file), error);
    if (!db) {
        std::fprintf(stderr, "%s\n", error.ToUtf8().c_str());
        return 1;
    }
    if (what == "save" && AcDbDrawingFile::write(*db, CString(copy), error) != Acad::eOk) {
        std::fprintf(stderr, "%s\n", error.ToUtf8().c_str());
        return 1;
    }
    std::printf("%ld %d\n", statusKb("VmHWM") - base, db->modelSpace().length());
    return 0;
}

// Runs this program as a child measuring one figure; false when it failed.
bool runChild(const char* self, const std::string& what, const std::string& file, const std::string& copy,
              long& peakKb, int& entities)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execl(self, self, "--measure", what.c_str(), file.c_str(), copy.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[256];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::sscanf(out.c_str(), "%ld %d", &peakKb, &entities) == 2;
}

// Writes generated storeys until the file reaches about mb megabytes.
bool writeDrawing(const std::string& file, double mb, double& fileMb)
{
    VxAcEntInitClasses();
    AcDbDatabase db;
    std::vector<AcDbStorey> storeys;
    double bytes = 0;
    // A storey of 10 000 rooms is about 20 MB of drawing; the last storey
    // takes fewer rooms.
    const double storeyMb = 20.0;
    int storey = 1;
    for (double left = mb; left > 0.5; left -= storeyMb, ++storey) {
        vxbench::PlanComponents components;
        components.storeyId = storey;
        const int rooms = left >= storeyMb ? 10000 : std::max(1, static_cast<int>(10000 * left / storeyMb));
        vxbench::PlanGenerator generator(20240611u + storey, components);
        vxbench::StoreyIds ids;
        if (!generator.AddToDatabase(generator.Generate(rooms), db, ids))
            return false;
        storeys.push_back({storey, CString(L"层 ") + CString(std::to_string(storey))});
    }
    db.setStoreys(storeys);
    CString error;
    if (AcDbDrawingFile::write(db, CString(file), error) != Acad::eOk) {
        std::fprintf(stderr, "%s\n", error.ToUtf8().c_str());
        return false;
    }
    bytes = static_cast<double>(fs::file_size(file));
    fileMb = bytes / (1024.0 * 1024.0);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--measure") == 0)
        return measure(argv[2], argv[3], argv[4]);
    double mb = 200;
    fs::path dir = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mb") == 0)
            mb = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--dir") == 0)
            dir = argv[i + 1];
    }
    const std::string file = (dir / ("vx-drawing-memory-" + std::to_string(::getpid()) + ".json")).string();
    const std::string copy = (dir / ("vx-drawing-memory-" + std::to_string(::getpid()) + "-saved.json")).string();
    double fileMb = 0;
    if (!writeDrawing(file, mb, fileMb)) {
        std::fprintf(stderr, "cannot write the drawing %s\n", file.c_str());
        return 1;
    }
    long loadKb = 0, saveKb = 0;
    int entities = 0;
    const bool ok = runChild("/proc/self/exe", "load", file, copy, loadKb, entities) &&
                    runChild("/proc/self/exe", "save", file, copy, saveKb, entities);
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(copy, ec);
    if (!ok) {
        std::fprintf(stderr, "a measuring run failed\n");
        return 1;
    }
    std::printf("drawing-memory file: %.1f MB, %d entities\n", fileMb, entities);
    std::printf("drawing-memory load: %.1f MB peak, %.2f MB per MB of drawing\n", loadKb / 1024.0,
                loadKb / 1024.0 / fileMb);
    std::printf("drawing-memory save: %.1f MB peak, %.2f MB per MB of drawing\n", saveKb / 1024.0,
                saveKb / 1024.0 / fileMb);
    return 0;
}
