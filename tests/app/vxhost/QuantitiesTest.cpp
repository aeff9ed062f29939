// vxhost --quantities: one CSV row per finish with the parameters its
// property transport built, read back and checked against quantities worked
// out by hand on the sample house.
#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kDrawing = std::string(VX_EXAMPLES_DIR) + "/house/drawing.json";

using Row = std::map<std::string, std::string>;

// The rows of the CSV by the header's names (the fixture's fields hold no
// separators, so a plain split serves).
std::vector<Row> ReadCsv(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> header;
    std::vector<Row> rows;
    auto split = [](const std::string& s) {
        std::vector<std::string> out;
        std::string field;
        std::istringstream fields(s);
        while (std::getline(fields, field, ','))
            out.push_back(field);
        if (!s.empty() && s.back() == ',')
            out.push_back("");
        return out;
    };
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = split(line);
        if (header.empty()) {
            header = fields;
            continue;
        }
        EXPECT_EQ(header.size(), fields.size()) << line;
        Row row;
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i)
            row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

class QuantitiesTest : public hosttest::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        std::filesystem::copy_file(VX_EXAMPLE_HOUSE_DB, path("project.db"));
    }
};

// On storey 1 a floor and a ceiling on the rectangle 100,100 - 2000,2000
// (1900 x 1900 = 3.610 m², no room, no holes), the floor level at 0; a wall
// finish 50 off wall 3's face (off the face, moved 50); on storey 2 a roof
// on the same rectangle (3.610 m²). The totals per kind are printed.
TEST_F(QuantitiesTest, EveryFinishIsOneRowWithTheQuantitiesItsTransportBuilt)
{
    hosttest::writeFile(path("run.scr"), "STOREY 1\n"
                                         "SETCOM 1702\nVX_ZS_DRAWLDM_RECT\npoint 100,100\npoint 2000,2000\n"
                                         "SETCOM 1720\nVX_ZS_DRAWTP_RECT\npoint 100,100\npoint 2000,2000\n"
                                         "SETCOM 1704\nVX_ZS_LAYWALLDE_OFFSET\nhandle 3 9900,2000\nint 50\ncancel\n"
                                         "STOREY 2\n"
                                         "SETCOM 2731\nVX_ZS_DRAWWM_RECT\npoint 100,100\npoint 2000,2000\n");
    const auto r = hosttest::runHost(m_dir, {"--project", path("project.db"), "--drawing", kDrawing, "--script",
                                             path("run.scr"), "--quantities", path("q.csv")});
    ASSERT_EQ(0, r.exitCode) << r.err << r.out;
    const std::vector<Row> rows = ReadCsv(hosttest::readFile(path("q.csv")));
    ASSERT_EQ(4u, rows.size());

    std::map<std::string, Row> byKind;
    for (const Row& row : rows) {
        EXPECT_FALSE(row.at("handle").empty());
        byKind[row.at("kind")] = row;
    }
    const Row& floor = byKind["floor"];
    EXPECT_EQ("1702", floor.at("com_id"));
    EXPECT_EQ("702", floor.at("com_type"));
    EXPECT_EQ("3.610", floor.at("area_m2"));
    EXPECT_EQ("0.000", floor.at("deducted_m2"));
    EXPECT_EQ("0.000", floor.at("elevation_mm"));
    EXPECT_EQ("0", floor.at("tilted"));
    EXPECT_EQ("-1", floor.at("room_com_id"));

    const Row& ceiling = byKind["ceiling"];
    EXPECT_EQ("1720", ceiling.at("com_id"));
    EXPECT_EQ("3.610", ceiling.at("area_m2"));

    const Row& roof = byKind["roof"];
    EXPECT_EQ("2731", roof.at("com_id"));
    EXPECT_EQ("3.610", roof.at("area_m2"));

    const Row& wallDe = byKind["wall finish"];
    EXPECT_EQ("1704", wallDe.at("com_id"));
    EXPECT_EQ("1", wallDe.at("off_face"));
    EXPECT_EQ("50.000", wallDe.at("move_mm"));
    EXPECT_FALSE(wallDe.at("host").empty());
    EXPECT_FALSE(wallDe.at("length_m").empty());

    EXPECT_NE(std::string::npos, r.out.find("q.csv: 4 finishes")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("floor                     1  area      3.610 m2")) << r.out;
}

// The table is one more output: it is never written over an input or over
// another output of the run.
TEST_F(QuantitiesTest, TheTableIsNeverWrittenOverAnInputOrAnotherOutput)
{
    const auto overDrawing =
        hosttest::runHost(m_dir, {"--project", path("project.db"), "--drawing", kDrawing, "--quantities", kDrawing});
    EXPECT_EQ(1, overDrawing.exitCode);
    const auto overSvg = hosttest::runHost(
        m_dir, {"--project", path("project.db"), "--drawing", kDrawing, "--quantities", path("a"), "--svg", path("a")});
    EXPECT_EQ(1, overSvg.exitCode);
    EXPECT_FALSE(std::filesystem::exists(path("a")));
    const auto missing = hosttest::runHost(m_dir, {"--quantities"});
    EXPECT_EQ(2, missing.exitCode);
}

} // namespace
