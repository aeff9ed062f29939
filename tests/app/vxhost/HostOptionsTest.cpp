/*
 * Calls HostOptionsParser::parse directly with argument lists, without starting the host. Bad
 * lists must return false with a message that names the trouble, and good ones must fill a
 * HostOptions. The files named here are never created, so parsing has to work on the names alone.
 */
#include "HostOptions.h"

#include <gtest/gtest.h>

namespace {

// The arguments begin with the first option; the program name is not among them.
struct BadArgs {
    std::vector<std::string> args;
    const char* message; // part of the expected message
};

TEST(HostOptionsTest, RefusesBadArgumentsWithAMessageNamingThem)
{
    // A word that is itself an option is not taken as a value: "--drawing" before "--summary"
    // counts as having no file name, while an empty string counts as given but empty. A storey id
    // must be a number to its last character, so "2x" is refused.
    const BadArgs cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"drawing.json"}, "unexpected argument \"drawing.json\""},
        {{"--drawing"}, "--drawing needs a file name"},
        {{"--drawing", "--summary"}, "--drawing needs a file name"},
        {{"--drawing", ""}, "empty"},
        {{"--project", "a.db", "--project", "b.db"}, "--project is given twice"},
        {{"--script", "s.txt", "--interactive"}, "cannot be used together"},
        {{"--svg", "a.svg", "--storey"}, "--storey needs a storey id"},
        {{"--svg", "a.svg", "--storey", "two"}, "whole number, not \"two\""},
        {{"--svg", "a.svg", "--storey", "2x"}, "whole number"},
        {{"--storey", "1"}, "--storey belongs to --svg"},
        {{"--save"}, "--save without a file name needs --drawing"},
        {{"--drawing", "d.json", "--save", "a", "--save"}, "--save is given twice"},
    };
    for (const BadArgs& c : cases) {
        // Fresh options for each case, so nothing parsed earlier can cause or hide a refusal.
        HostOptions o;
        CString error;
        EXPECT_FALSE(HostOptionsParser::parse(c.args, o, error)) << c.message;
        EXPECT_NE(error.ToUtf8().find(c.message), std::string::npos) << error.ToUtf8();
    }
}

TEST(HostOptionsTest, ParsesEveryOption)
{
    HostOptions o;
    CString error;
    ASSERT_TRUE(HostOptionsParser::parse({"--project", "p.db", "--drawing", "d.json", "--summary", "--script",
                                          "s.txt", "--save", "--svg", "a.svg", "--storey", "2"},
                                         o, error))
        << error.ToUtf8();
    EXPECT_EQ(o.projectPath, L"p.db");
    EXPECT_EQ(o.drawingPath, L"d.json");
    EXPECT_TRUE(o.summary);
    EXPECT_EQ(o.scriptPath, L"s.txt");
    EXPECT_TRUE(o.save);
    EXPECT_TRUE(o.savePath.IsEmpty()); // "--svg" after --save is the next option, not a file name
    EXPECT_EQ(o.svgPath, L"a.svg");
    // Must stop the test when no storey was parsed, because the next line dereferences it.
    ASSERT_TRUE(o.svgStorey.has_value());
    EXPECT_EQ(*o.svgStorey, 2);

    // A second set is needed because --interactive excludes --script. It also shows that --save
    // with its own file name does not need --drawing.
    HostOptions s;
    ASSERT_TRUE(HostOptionsParser::parse({"--save", "out.json", "--interactive"}, s, error));
    EXPECT_EQ(s.savePath, L"out.json");
    EXPECT_TRUE(s.interactive);
}

} // namespace
