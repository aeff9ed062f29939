// Shared pieces of the vxhost tests: a private temporary folder, small
// drawings built in memory, and running the vxhost program.
#pragma once

#include "acdb/AcDbArc.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace hosttest {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vxhost-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string path(const std::string& name) const { return (std::filesystem::path(m_dir) / name).string(); }
    // Names of the files in the folder.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_dir;
};

// A drawing of the host's own entities: two lines on "墙", a closed
// polyline with an arc edge on "房间", an arc on "0".
inline std::unique_ptr<AcDbDatabase> makeSmallDrawing()
{
    auto db = std::make_unique<AcDbDatabase>();
    db->addLayer({L"墙", 1});
    db->addLayer({L"房间", 3});
    db->setStoreys({{1, L"首层"}});
    auto append = [&](AcDbEntity* e, const wchar_t* layer) {
        e->setLayer(layer);
        AcDbObjectId id;
        EXPECT_EQ(db->appendToModelSpace(e, id), Acad::eOk);
        e->close();
    };
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0)), L"墙");
    append(new AcDbLine(AcGePoint3d(4000, 0, 0), AcGePoint3d(4000, 3000, 0)), L"墙");
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(4000, 0), 1.0); // half circle on the right
    pl->addVertexAt(2, AcGePoint2d(4000, 3000));
    pl->addVertexAt(3, AcGePoint2d(0, 3000));
    pl->setClosed(true);
    append(pl, L"房间");
    append(new AcDbArc(AcGePoint3d(0, 0, 0), 500, 0, 1.5707963267948966), L"0");
    return db;
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs vxhost with arguments (each quoted for the shell) in dir; standard
// input from /dev/null unless input is given.
inline RunResult runHost(const std::string& dir, const std::vector<std::string>& args, const std::string& input = {})
{
    auto quote = [](const std::string& s) {
        std::string q = "'";
        for (char c : s)
            q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string cmd = quote(VXHOST_PROGRAM);
    for (const auto& a : args)
        cmd += " " + quote(a);
    const std::string outPath = dir + "/.stdout", errPath = dir + "/.stderr", inPath = dir + "/.stdin";
    writeFile(inPath, input);
    cmd += " < " + quote(inPath) + " > " + quote(outPath) + " 2> " + quote(errPath);
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    std::filesystem::remove(inPath);
    return r;
}

} // namespace hosttest
