// The ini layer: values read and written through the configuration object
// and WriteIniFileInfo land in one file, folders are made, integers are
// read strictly, and a damaged file is not overwritten.
#include "vxfile/VxConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Gives each test a private folder and points the process-wide data path at its "data" subfolder,
// so VxConfig resolves there instead of to a real configuration. Nothing here creates that
// subfolder: the first write has to make it. Tests that pass an explicit ini path use the same
// folder, and TearDown removes everything together.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart, as in
        // "vxfile_test_4242_DamagedFileIsNotOverwritten".
        dir = std::filesystem::temp_directory_path() /
              ("vxfile_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        VxMfc::Fun::SetSysDataPath(dir / "data");
    }
    void TearDown() override
    {
        // The path outlives the fixture, so it is reset before the folder it points into is
        // deleted.
        VxMfc::Fun::SetSysDataPath({});
        std::filesystem::remove_all(dir);
    }
    // Returns the whole content for exact comparison; a file that cannot be opened gives an empty
    // string.
    static std::string Read(const std::filesystem::path& p)
    {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir;
};

TEST_F(ConfigTest, OneFileUnderSysData)
{
    EXPECT_EQ(VxConfig::GetConfigPath(), dir / "data" / "SysData" / "VxConfig.ini");
    VxFile::CIniFile& config = VxConfig::Instance();
    EXPECT_EQ(config.GetValueI(L"ZS", L"FloorQjLastInput", 250), 250) << "a fresh configuration";
    ASSERT_TRUE(config.SetValueI(L"ZS", L"FloorQjLastInput", 180, true));
    EXPECT_TRUE(std::filesystem::exists(VxConfig::GetConfigPath())) << "folders made";
    // The other writer, on the same file: the object sees it.
    ASSERT_TRUE(VxMfc::Fun::WriteIniFileInfo(L"ZS", L"Other", L"文字", VxConfig::GetConfigPath()));
    CString text;
    ASSERT_TRUE(config.GetValue(L"ZS", L"Other", text));
    EXPECT_EQ(text, CString(L"文字"));
    EXPECT_EQ(config.GetValueI(L"ZS", L"FloorQjLastInput", 250), 180);
    // Replaces a key the object wrote itself. An object still holding its own 180 would fail the
    // next check.
    ASSERT_TRUE(VxMfc::Fun::WriteIniFileInfo(L"ZS", L"FloorQjLastInput", L"300", VxConfig::GetConfigPath()));
    EXPECT_EQ(config.GetValueI(L"ZS", L"FloorQjLastInput", 250), 300);
}

TEST_F(ConfigTest, IntegersAreReadStrictly)
{
    const std::filesystem::path file = dir / "a.ini";
    // The fallback 250 is none of the valid values, so reading it back means the text was refused.
    // 99999999999 is all digits but does not fit a 32-bit int.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12", 12}, {" -7 ", -7}, {"12abc", 250}, {"1.5", 250}, {"", 250}, {"99999999999", 250}};
    for (const Case& c : cases) {
        ASSERT_TRUE(VxMfc::Fun::WriteIniFileInfo(L"S", L"K", CString(std::string(c.text)), file));
        EXPECT_EQ(VxFile::CIniFile(file).GetValueI(L"S", L"K", 250), c.value) << c.text;
    }
    EXPECT_EQ(VxFile::CIniFile(file).GetValueI(L"S", L"Missing", 250), 250);
}

TEST_F(ConfigTest, DamagedFileIsNotOverwritten)
{
    const std::filesystem::path file = dir / "bad.ini";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(file);
        out << "[S]\nK=1\n[broken\n";
    }
    VxFile::CIniFile ini(file);
    // K=1 stands before the broken line and still is not returned: one bad line discards the whole
    // file, not just what follows it.
    EXPECT_EQ(ini.GetValueI(L"S", L"K", 5), 5);
    EXPECT_FALSE(ini.SetValueI(L"S", L"K", 2, true));
    EXPECT_EQ(Read(file), "[S]\nK=1\n[broken\n");
    EXPECT_FALSE(VxMfc::Fun::WriteIniFileInfo(L"S", L"K", L"3", file));
}

TEST_F(ConfigTest, UnwritableFolderReportsFailure)
{
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "file");
        out << "x";
    }
    // A path whose folder is a file cannot be made.
    EXPECT_FALSE(VxMfc::Fun::WriteIniFileInfo(L"S", L"K", L"1", dir / "file" / "VxConfig.ini"));
}

} // namespace
