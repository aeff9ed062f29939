// Fuzz target: the region finder on random and degenerate borders. No
// input may crash it or hang it, and every area it returns must be legal:
// a simple ring of finite points with a positive area.
//
// The input is either the text of the geometry test plans
// (tests/data/geometry/*.plan: "B x0 y0 x1 y1 [bulge]" lines, "PICK x y"
// lines, everything else ignored) or, when it does not start like one,
// binary: records of five values (x0 y0 x1 y1 bulge), each value one byte
// choosing either a value of the degenerate table below or the next eight
// bytes as a raw double. Borders of zero length, NaN, huge and coincident
// coordinates, tangent arcs and bulges of 0 and near +-1 all come from it.
#include "FuzzTarget.h"

#include "vxcadbase/CAreaAnalyseOpr.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxBorders = 96;

const double kSpecial[] = {
    0.0, -0.0, 1.0, -1.0, 1000.0, 3000.0, 4000.0, -1000.0, 0.5, -0.5, 1e-12, 1e-9, 1e-6, 0.9999999999,
    -0.9999999999, 1.0000000001, 1e9, -1e9, 1e9 + 1, 1e15, 1e308, -1e308,
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(), 2000.0, 500.0,
    0.41421356237309503, // tan(pi / 8): a quarter circle
    1e6, 1e7, 0.1,
};
constexpr std::size_t kSpecialCount = sizeof kSpecial / sizeof kSpecial[0];

struct Input {
    std::vector<CGeBorder> borders;
    std::vector<AcGePoint3d> picks;
};

bool looksLikeText(const std::uint8_t* data, std::size_t size)
{
    return size > 0 && (data[0] == '#' || data[0] == 'B' || data[0] == 'C' || data[0] == 'P' || data[0] == '\n');
}

void readText(const std::string& text, Input& in)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && in.borders.size() < kMaxBorders) {
        const char* p = line.c_str();
        const bool border = std::strncmp(p, "B ", 2) == 0, pick = std::strncmp(p, "PICK ", 5) == 0;
        if (!border && !pick)
            continue;
        p += border ? 2 : 5;
        double v[5] = {0, 0, 0, 0, 0};
        int n = 0;
        for (char* end = nullptr; n < 5; ++n, p = end) {
            v[n] = std::strtod(p, &end);
            if (end == p)
                break;
        }
        if (border && n >= 4)
            in.borders.emplace_back(AcGePoint3d(v[0], v[1], 0), AcGePoint3d(v[2], v[3], 0), n >= 5 ? v[4] : 0.0);
        else if (pick && n >= 2)
            in.picks.emplace_back(v[0], v[1], 0);
    }
}

void readBinary(const std::uint8_t* data, std::size_t size, Input& in)
{
    std::size_t at = 0;
    auto next = [&](double& v) {
        if (at >= size)
            return false;
        const std::uint8_t choice = data[at++];
        if (choice < 0xC0) {
            // A table value, negated for every second run through the table.
            const double s = kSpecial[choice % kSpecialCount];
            v = (choice / kSpecialCount) % 2 ? -s : s;
            return true;
        }
        if (at + 8 > size)
            return false;
        std::memcpy(&v, data + at, 8);
        at += 8;
        return true;
    };
    while (in.borders.size() < kMaxBorders) {
        double v[5];
        for (double& x : v)
            if (!next(x))
                return;
        in.borders.emplace_back(AcGePoint3d(v[0], v[1], 0), AcGePoint3d(v[2], v[3], 0), v[4]);
    }
}

// The ring as plan lines, for the message of a failed check.
std::string ringText(const CGeArea& area)
{
    std::string text;
    char line[160];
    for (int i = 0; i < area.GetCount(); ++i) {
        const CGeBorder& b = area.GetBorderAt(i);
        std::snprintf(line, sizeof line, "\n  B %.17g %.17g %.17g %.17g %.17g", b.GetBeginPt().x, b.GetBeginPt().y,
                      b.GetEndPt().x, b.GetEndPt().y, b.GetBulge());
        text += line;
    }
    return text;
}

void checkArea(const CGeArea& area, const char* what)
{
    const double a = area.GetArea();
    if (!std::isfinite(a) || !(a > 0))
        vxfuzz::fail(std::string(what) + ": an area that is not finite and positive:" + ringText(area));
    if (!area.CheckLegal())
        vxfuzz::fail(std::string(what) + ": an area that is not a simple ring:" + ringText(area));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in;
    if (looksLikeText(data, size))
        readText(std::string(reinterpret_cast<const char*>(data), size), in);
    else
        readBinary(data, size, in);

    CArray<CGeBorder> borders;
    for (const CGeBorder& b : in.borders)
        borders.Add(b);
    CAreaAnalyseOpr finder;
    if (!finder.Build(borders))
        return 0;
    CArray<CGeArea> areas;
    CArray<CGeAreaArray> islands;
    finder.GetAreas(areas, islands);
    vxfuzz::require(areas.GetSize() == finder.GetAreaCount(), "the area count is the areas returned");
    for (int i = 0; i < areas.GetSize(); ++i)
        checkArea(areas[i], "region");
    // The region around given points and around a point beside each border.
    std::vector<AcGePoint3d> picks = in.picks;
    for (std::size_t i = 0; i < in.borders.size() && i < 8; ++i) {
        const AcGePoint3d a = in.borders[i].GetBeginPt(), b = in.borders[i].GetEndPt();
        picks.emplace_back((a.x + b.x) / 2 + (a.y - b.y) * 0.01, (a.y + b.y) / 2 + (b.x - a.x) * 0.01, 0);
    }
    for (const AcGePoint3d& pt : picks) {
        CGeArea outer;
        CArray<CGeArea> holes;
        if (finder.GetBoundArea(pt, outer, holes))
            checkArea(outer, "picked region");
    }
    return 0;
}
