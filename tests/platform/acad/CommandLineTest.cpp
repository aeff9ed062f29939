// acutPrintf and the two logs: the command line for the user, the
// diagnostic log for reports that are not.
#include "acad/AcEdCommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Checks what a print leaves in the command line log and its echo stream, and that the diagnostic
// log is filled separately. Both logs are shared by the whole process, so the fixture empties them
// before each test.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcEdCommandLineLog::instance().clear();
        AcEdDiagnosticLog::instance().clear();
    }
    void TearDown() override
    {
        // Detached because the test closes its own echo file; the shared log would otherwise keep
        // a pointer to a closed stream.
        AcEdCommandLineLog::instance().setEcho(nullptr);
        AcEdCommandLineLog::instance().clear();
    }
};

TEST_F(CommandLineTest, PrintsAccumulateWithWideFormatsAndEchoAsUtf8)
{
    std::FILE* echo = std::tmpfile();
    ASSERT_NE(nullptr, echo);
    AcEdCommandLineLog::instance().setEcho(echo);
    // The count is in wide characters, not UTF-8 bytes: newline, two Chinese characters, colon and
    // two digits make 6.
    EXPECT_EQ(6, acutPrintf(L"\n%s:%d", L"墙面", 12));
    acutPrintf(L"24/9/2007 15:17");
    // No separator is added between prints, so "12" and "24" run together.
    EXPECT_EQ(L"\n墙面:1224/9/2007 15:17", AcEdCommandLineLog::instance().text());
    EXPECT_TRUE(AcEdDiagnosticLog::instance().text().empty()) << "prints never reach the diagnostic log";

    // A stream that was written must be repositioned before it is read.
    std::rewind(echo);
    char buf[128] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, echo);
    std::fclose(echo);
    EXPECT_EQ("\n\xE5\xA2\x99\xE9\x9D\xA2:1224/9/2007 15:17", std::string(buf, n));
}

TEST_F(CommandLineTest, DiagnosticLogIsSeparate)
{
    AcEdDiagnosticLog::instance().append(L"open failed");
    EXPECT_EQ(L"open failed", AcEdDiagnosticLog::instance().text());
    EXPECT_TRUE(AcEdCommandLineLog::instance().text().empty());
    AcEdDiagnosticLog::instance().clear();
    EXPECT_TRUE(AcEdDiagnosticLog::instance().text().empty());
}

} // namespace
