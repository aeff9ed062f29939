/*
 * Checks the tallies DrawingSummary takes of a drawing and the SVG that StoreyPicture and
 * SvgWorldDraw make of it. Tests that need a drawing call makeSmallDrawing for themselves, and
 * several then erase from it or append to it before collecting or rendering. Most assertions look
 * for exact pieces of SVG text, so attribute order and number format count as part of the expected
 * result. Appended entities are closed before the render.
 */
#include "DrawingSummary.h"
#include "HostEntityInfo.h"
#include "StoreyPicture.h"
#include "SvgWorldDraw.h"

#include "HostTestSupport.h"

#include "acdb/AcDbOpen.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <set>

namespace {

// A minimal XML check: tags nest and close, attribute quotes balance, the
// root is <svg>; gives the element names in document order.
bool parseXml(const std::string& xml, std::vector<std::string>& elements, std::string& fault)
{
    // Names of the elements still open, innermost last; a closing tag must match the back, and the
    // stack must be empty at the end.
    std::vector<std::string> stack;
    size_t i = 0;
    if (xml.compare(0, 5, "<?xml") == 0)
        i = xml.find("?>") + 2;
    while ((i = xml.find('<', i)) != std::string::npos) {
        const size_t end = xml.find('>', i);
        // The comma expression sets the message and then returns false, so each failure stays a
        // single statement.
        if (end == std::string::npos)
            return fault = "unclosed tag", false;
        const std::string tag = xml.substr(i + 1, end - i - 1);
        // A tag is cut at the first '>', so a raw '>' inside a quoted attribute leaves an odd
        // number of quotes and is reported here.
        if (std::count(tag.begin(), tag.end(), '"') % 2 != 0)
            return fault = "unbalanced quotes in <" + tag + ">", false;
        if (tag.empty())
            return fault = "empty tag", false;
        if (tag[0] == '/') {
            if (stack.empty() || stack.back() != tag.substr(1))
                return fault = "</" + tag.substr(1) + "> closes nothing open", false;
            stack.pop_back();
        } else {
            // The name ends at a blank, a line break or a slash, so both "path d=..." and "g/"
            // give the bare name.
            const std::string name = tag.substr(0, tag.find_first_of(" \n/"));
            if (elements.empty() && name != "svg")
                return fault = "root is <" + name + ">", false;
            elements.push_back(name);
            // A self-closing tag is listed as an element but never pushed, since no closing tag
            // will follow it.
            if (tag.back() != '/')
                stack.push_back(name);
        }
        i = end + 1;
    }
    if (!stack.empty())
        return fault = "<" + stack.back() + "> not closed", false;
    return true;
}

TEST(DrawingSummaryTest, CountsByClassLayerAndStorey)
{
    auto db = hosttest::makeSmallDrawing();
    const DrawingSummary s = DrawingSummary::collect(*db);
    EXPECT_EQ(s.entities, 4);
    EXPECT_EQ(s.byClass, (std::map<std::string, int>{{"AcDbArc", 1}, {"AcDbLine", 2}, {"AcDbPolyline", 1}}));
    EXPECT_EQ(s.byLayer, (std::map<CString, int>{{L"0", 1}, {L"墙", 2}, {L"房间", 1}}));
    EXPECT_EQ(s.byStorey, (std::map<int, int>{{HostEntityInfo::kNoStorey, 4}}));
    EXPECT_EQ(acdbOpenObjectCount(), 0);

    // Erased entities are not counted.
    AcDbObject* obj = nullptr;
    // The first entity lies on the layer 墙, so erasing it takes that layer's count from 2 to 1.
    ASSERT_EQ(db->openObject(obj, db->modelSpace()[0], AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    EXPECT_EQ(DrawingSummary::collect(*db).byLayer.at(L"墙"), 1);

    // Only storey 1 is given a name, while all four entities carry kNoStorey, so the text must
    // have a line for those without a storey.
    const CString text = s.format({{1, L"首层"}});
    EXPECT_NE(text.Find(L"Entities: 4"), -1);
    EXPECT_NE(text.Find(L"AcDbLine"), -1);
    EXPECT_NE(text.Find(L"(no storey)"), -1);
}

TEST(StoreyPictureTest, IsWellFormedAndHoldsEveryEntity)
{
    auto db = hosttest::makeSmallDrawing();
    // Storey 1 is asked for although the entities belong to no storey: they are drawn all the
    // same. The title holds <, >, & and quotes to exercise the escaping.
    const StoreyPicture::Result r = StoreyPicture::render(*db, 1, L"首层 <1> & \"x\"");
    EXPECT_EQ(r.entities, 4);
    EXPECT_EQ(acdbOpenObjectCount(), 0);

    std::vector<std::string> elements;
    std::string fault;
    ASSERT_TRUE(parseXml(r.svg, elements, fault)) << fault << "\n" << r.svg;
    EXPECT_EQ(std::count(elements.begin(), elements.end(), "path"), 4);
    EXPECT_NE(r.svg.find("<title>首层 &lt;1&gt; &amp; &quot;x&quot;</title>"), std::string::npos);

    // One group per entity, with its class, layer and layer colour.
    EXPECT_NE(r.svg.find("class=\"AcDbLine\" data-layer=\"墙\" data-handle=\"1\" stroke=\"#ff0000\""),
              std::string::npos);
    EXPECT_NE(r.svg.find("class=\"AcDbPolyline\" data-layer=\"房间\""), std::string::npos);
    // y is flipped: the line to (4000, 3000) ends at (4000, -3000).
    EXPECT_NE(r.svg.find("M4000,0 L4000,-3000"), std::string::npos);
    // The polyline's half circle bulge 1 from (4000,0) to (4000,3000): radius
    // 1500, counter-clockwise, so SVG sweep 0; the outline is closed.
    EXPECT_NE(r.svg.find("A1500,1500 0 0,0 4000,-3000"), std::string::npos);
    // The path is closed with Z yet unfilled: closing an outline does not by itself fill it.
    EXPECT_NE(r.svg.find(" Z\" fill=\"none\""), std::string::npos);

    // The viewBox covers the arc's bulge beyond x = 4000 (out to 5500),
    // with a margin.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.svg, m, std::regex("viewBox=\"([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\"")));
    // With y flipped the drawing's heights 0 to 3000 become -3000 to 0, so the frame must start
    // above -3000 and end below 0.
    const double x = std::stod(m[1]), y = std::stod(m[2]), w = std::stod(m[3]), h = std::stod(m[4]);
    EXPECT_LT(x, 0);
    EXPECT_GT(x + w, 5500);
    EXPECT_LT(y, -3000);
    EXPECT_GT(y + h, 0);
}

TEST(StoreyPictureTest, FilledRegionsAndTextAreDrawn)
{
    // The writer is driven directly, without a database: the shapes between beginEntity and
    // endEntity take their colour from the entity info, as the fill #00a000 shows.
    SvgWorldDraw draw;
    draw.beginEntity({"CVxAcRoom", "VX_房间", 7, "#00a000", true, "CONTINUOUS"});
    draw.polyline({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)}, {}, true, false);
    draw.text(AcGePoint3d(1, 2, 0), 2.5, L"客厅 <A&B>");
    draw.circle(AcGePoint3d(5, 5, 0), 1, true);
    draw.endEntity();
    const std::string& s = draw.body();
    EXPECT_NE(s.find("<path d=\"M0,0 L10,0 L10,-10 Z\" fill=\"#00a000\" fill-opacity=\"0.25\"/>"), std::string::npos)
        << s;
    EXPECT_NE(s.find(">客厅 &lt;A&amp;B&gt;</text>"), std::string::npos) << s;
    EXPECT_NE(s.find("y=\"-2\" font-size=\"2.5\""), std::string::npos) << s;
    EXPECT_NE(s.find("<circle cx=\"5\" cy=\"-5\" r=\"1\" fill=\"#00a000\""), std::string::npos) << s;
    EXPECT_EQ(draw.primitiveCount(), 3);
}

TEST(StoreyPictureTest, NumbersReadBackExactly)
{
    const double values[] = {0.0, -0.0, 4000.0, -3000.0, 1.0 / 3, 1e70, -1e-300, 123456789.123456789,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    for (double v : values) {
        const std::string text = SvgWorldDraw::number(v);
        // Compared exactly, without tolerance, so the text must carry as many digits as the double
        // needs, up to 17 for some values. Since -0.0 == 0.0, this check cannot see a stray minus
        // sign; the next one does.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
        EXPECT_NE(text, "-0");
    }
    EXPECT_EQ(SvgWorldDraw::number(4000.0), "4000");
    EXPECT_EQ(SvgWorldDraw::number(1e70), "1e+70");
}

TEST(StoreyPictureTest, FramesWhatItDrawsAndLeavesOutWhatItCannot)
{
    auto db = hosttest::makeSmallDrawing();
    // ASSERT_EQ needs a function returning void, and on failure it leaves only this lambda, not
    // the test.
    auto append = [&](AcDbEntity* e) {
        AcDbObjectId id;
        ASSERT_EQ(db->appendToModelSpace(e, id), Acad::eOk);
        e->close();
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Three entities that cannot be framed: one reaching 1e308, one with a NaN coordinate and a
    // tiny arc 2e9 away from the rest. With the four of the small drawing that gives 4 drawn and 3
    // left out.
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1e308, 0, 0)));
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(nan, 5, 0)));
    append(new AcDbArc(AcGePoint3d(-2e9, 0, 0), 10, 0, 1));
    const StoreyPicture::Result r = StoreyPicture::render(*db, 1, L"far");
    EXPECT_EQ(r.entities, 4);
    EXPECT_EQ(r.leftOut, 3);
    EXPECT_EQ(r.svg.find("data-handle=\"5\""), std::string::npos) << "the far line is not drawn";

    // The frame is the small drawing's, with a height as well as a width.
    std::smatch m;
    // This pattern takes any text without blanks, so a frame written with an exponent or as nan
    // still matches and is judged by the numbers below.
    ASSERT_TRUE(std::regex_search(r.svg, m, std::regex("viewBox=\"([^ ]+) ([^ ]+) ([^ ]+) ([^ ]+)\"")));
    const double x = std::stod(m[1]), w = std::stod(m[3]), h = std::stod(m[4]);
    EXPECT_GT(x, -1000);
    // The small drawing is 5500 wide with its arc, so 7000 leaves room for a margin but not for
    // any of the outliers.
    EXPECT_LT(w, 7000);
    EXPECT_GT(h, 3000);
}

// The legend under the drawing names every layer drawn once, with the
// number of its entities drawn (those left out are not counted), and keeps
// the drawing's own frame.
TEST(StoreyPictureTest, TheLegendListsEachLayerDrawnWithItsCount)
{
    auto db = hosttest::makeSmallDrawing();
    AcDbObjectId id;
    auto* far = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1e308, 0, 0));
    ASSERT_EQ(db->appendToModelSpace(far, id), Acad::eOk);
    far->close();
    const StoreyPicture::Result r = StoreyPicture::render(*db, 1, L"legend");
    const size_t at = r.svg.find("<g id=\"legend\"");
    ASSERT_NE(at, std::string::npos);
    // Cutting the text here keeps the drawing's own elements before the legend out of the row
    // search.
    const std::string legend = r.svg.substr(at);
    std::set<std::string> layers;
    int counted = 0;
    const std::regex row("<text [^>]*>([^<]*) \\(([0-9]+)\\)</text>");
    for (auto it = std::sregex_iterator(legend.begin(), legend.end(), row); it != std::sregex_iterator(); ++it) {
        // insert gives false in second when the name is already in the set, which is how a
        // repeated layer shows.
        EXPECT_TRUE(layers.insert((*it)[1]).second) << "layer listed twice: " << (*it)[1];
        counted += std::stoi((*it)[2]);
    }
    EXPECT_FALSE(layers.empty());
    // The counts must add up to the four entities drawn; counting the far line as well would give
    // 5.
    EXPECT_EQ(counted, r.entities);
    EXPECT_EQ(r.leftOut, 1);
}

TEST(StoreyPictureTest, ABrokenLinetypeOfTheLayerIsDrawnDashed)
{
    auto db = hosttest::makeSmallDrawing();
    // The layer is added before the line is put on it; its colour index 6 comes out as the stroke
    // #c800c8 expected below.
    AcDbLayerTableRecord beams;
    beams.name = L"VX_梁";
    beams.colorIndex = 6;
    beams.linetype = L"DASHED";
    ASSERT_EQ(db->addLayer(beams), Acad::eOk);
    auto* beam = new AcDbLine(AcGePoint3d(0, 1500, 0), AcGePoint3d(4000, 1500, 0));
    beam->setLayer(L"VX_梁");
    AcDbObjectId id;
    ASSERT_EQ(db->appendToModelSpace(beam, id), Acad::eOk);
    beam->close();

    const StoreyPicture::Result r = StoreyPicture::render(*db, 1, L"beams");
    EXPECT_NE(r.svg.find("data-layer=\"VX_梁\" data-handle=\"5\" stroke=\"#c800c8\" data-linetype=\"DASHED\">"),
              std::string::npos)
        << r.svg;
    // The entity only names its linetype; the dash pattern itself comes from a style rule
    // selecting on that attribute.
    EXPECT_NE(r.svg.find("[data-linetype=\"DASHED\"] { stroke-dasharray: "), std::string::npos) << r.svg;
    EXPECT_EQ(r.svg.find("data-layer=\"墙\" data-handle=\"1\" stroke=\"#ff0000\" data-linetype"), std::string::npos)
        << "continuous layers stay solid";
    // For 2 the pattern is a dash of 24 and a gap of 12; an empty string means a solid line.
    EXPECT_EQ(SvgWorldDraw::dashArray("DASHED", 2), "24 12");
    EXPECT_EQ(SvgWorldDraw::dashArray("CONTINUOUS", 2), "");
}

} // namespace
