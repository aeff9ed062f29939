/*
 * Turns plan text files into test cases and checks a region finder against them. The parser works
 * line by line, filling one case between CASE and END, and stops with an exception that carries
 * path and line number when it meets a malformed line. Folder reading strings the cases of the
 * sorted files together. The checking half takes a finder that is already built, copies its areas
 * out, and compares ring shape, count, sorted area values and picks with the case, recording gtest
 * expectations rather than throwing.
 */
#include "RegionPlanFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace regiontest {

// File "a.plan" with case "T joint" gives "a_plan_T_joint". Names that differ only in punctuation
// come out the same, so "a b" and "a-b" in one file would clash.
std::string CaseTestName(const PlanCase& c)
{
    std::string s = c.file + "_" + c.name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return s;
}

std::vector<PlanCase> ReadPlanFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<PlanCase> cases;
    PlanCase cur;
    bool open = false;
    std::string line;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // call. It always throws, so code after a call to it can rely on the check having passed.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Cutting happens before any key is looked at, so a case name or a BYDESIGN reason cannot
        // contain '#'. A line left blank is skipped, even outside a case.
        const auto hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream ss(line);
        std::string key;
        if (!(ss >> key))
            continue;
        if (key == "CASE") {
            if (open)
                fail("CASE inside a case");
            // Start from defaults so that no borders, picks or tolerance carry over from the
            // previous case.
            cur = PlanCase();
            cur.file = std::filesystem::path(path).filename().string();
            std::getline(ss, cur.name);
            cur.name.erase(0, cur.name.find_first_not_of(' '));
            open = true;
            continue;
        }
        if (!open)
            fail("line outside a case");
        if (key == "TOL") {
            if (!(ss >> cur.tol))
                fail("bad TOL");
        } else if (key == "B") {
            double x0, y0, x1, y1, b = 0;
            if (!(ss >> x0 >> y0 >> x1 >> y1))
                fail("bad B");
            // The bulge is optional: with nothing left on the line, b stays 0 and the border is
            // straight.
            ss >> b;
            CGeBorder br(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), b);
            // Tag2 is the border's 1-based position in the case. After two B lines, a RECT tags
            // its four sides 3 to 6.
            br.SetTag2(cur.borders.GetSize() + 1);
            cur.borders.Add(br);
        } else if (key == "RECT") {
            double x0, y0, x1, y1;
            if (!(ss >> x0 >> y0 >> x1 >> y1))
                fail("bad RECT");
            const AcGePoint3d p[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
            for (int i = 0; i < 4; ++i) {
                CGeBorder br(p[i], p[(i + 1) % 4], 0.0);
                br.SetTag2(cur.borders.GetSize() + 1);
                cur.borders.Add(br);
            }
        } else if (key == "AREAS") {
            if (!(ss >> cur.expectedCount))
                fail("bad AREAS");
            double a;
            while (ss >> a)
                cur.expectedAreas.push_back(a);
            // Values may be left out, but not in part: "AREAS 2" and "AREAS 2 10 20" pass, "AREAS
            // 2 10" fails.
            if (!cur.expectedAreas.empty() && static_cast<int>(cur.expectedAreas.size()) != cur.expectedCount)
                fail("AREAS count does not match the values");
        } else if (key == "PICK") {
            Pick p;
            std::string what;
            if (!(ss >> p.x >> p.y >> what))
                fail("bad PICK");
            if (what != "none") {
                p.found = true;
                p.area = std::stod(what);
                if (!(ss >> p.islands))
                    fail("PICK needs an island count");
            }
            cur.picks.push_back(p);
        } else if (key == "BYDESIGN") {
            std::getline(ss, cur.byDesign);
            cur.byDesign.erase(0, cur.byDesign.find_first_not_of(' '));
            if (cur.byDesign.empty())
                fail("BYDESIGN needs a reason");
        } else if (key == "END") {
            // A case is stored only here, which is why a file ending with a case still open is an
            // error.
            cases.push_back(cur);
            open = false;
        } else {
            fail("unknown key " + key);
        }
    }
    if (open)
        fail("missing END");
    return cases;
}

std::vector<std::string> FilesOfFolder(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == extension)
            files.push_back(e.path().string());
    // directory_iterator gives no fixed order; sorting keeps the case order the same between runs
    // and machines.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<PlanCase> ReadPlanFolder(const std::string& folder)
{
    std::vector<PlanCase> all;
    for (const auto& f : FilesOfFolder(folder, ".plan")) {
        auto cs = ReadPlanFile(f);
        all.insert(all.end(), cs.begin(), cs.end());
    }
    return all;
}

std::vector<double> SortedAreas(const CArray<CGeArea>& areas)
{
    std::vector<double> v;
    for (const CGeArea& a : areas)
        v.push_back(a.GetArea());
    std::sort(v.begin(), v.end());
    return v;
}

// Compares position by position, so both lists must be sorted the same way. With rel 1e-9 and abs
// 1e-6, areas near 12e6 may differ by about 0.012.
bool SameAreas(const std::vector<double>& a, const std::vector<double>& b, double rel, double abs, std::string* why)
{
    if (a.size() != b.size()) {
        if (why)
            *why = "count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > rel * std::max(std::fabs(a[i]), std::fabs(b[i])) + abs) {
            if (why) {
                std::ostringstream os;
                os.precision(17);
                os << "area #" << i << ": " << a[i] << " vs " << b[i];
                *why = os.str();
            }
            return false;
        }
    return true;
}

bool RingsWellFormed(const CArray<CGeArea>& areas, double tol, std::string* why)
{
    for (int k = 0; k < static_cast<int>(areas.GetSize()); ++k) {
        const CGeArea& a = areas[k];
        const int n = a.GetCount();
        // Two borders are enough for a ring, since arcs can enclose an area between the same two
        // ends.
        if (n < 2) {
            if (why)
                *why = "ring " + std::to_string(k) + " has " + std::to_string(n) + " borders";
            return false;
        }
        for (int i = 0; i < n; ++i) {
            const CGeBorder& b = a.GetBorderAt(i);
            // The modulo pairs the last border with the first, so the closing joint is checked
            // too.
            const CGeBorder& c = a.GetBorderAt((i + 1) % n);
            if (b.IsNull(1e-12) || b.GetEndPt().distanceTo(c.GetBeginPt()) > tol) {
                if (why)
                    *why = "ring " + std::to_string(k) + " not closed or null border at " + std::to_string(i);
                return false;
            }
        }
        // Written as a negated comparison so that a NaN area is rejected as well.
        if (!(a.GetSignedArea() > 0)) {
            if (why)
                *why = "ring " + std::to_string(k) + " not counter-clockwise";
            return false;
        }
        if (!a.CheckLegal(1e-6)) {
            if (why)
                *why = "ring " + std::to_string(k) + " not legal (self-touching or crossing)";
            return false;
        }
    }
    return true;
}

// Reads neither pc.borders nor pc.tol, so the caller must have built opr from them beforehand.
void ExpectAsPlanned(const PlanCase& pc, const CAreaAnalyseOpr& opr)
{
    CArray<CGeArea> areas;
    opr.GetAreas(areas);
    std::string why;
    EXPECT_TRUE(RingsWellFormed(areas, 1e-9, &why)) << why;
    // -1 means the file has no AREAS line; "AREAS 0" is still checked and demands that no area is
    // found.
    if (pc.expectedCount >= 0) {
        EXPECT_EQ(static_cast<int>(areas.GetSize()), pc.expectedCount);
    }
    if (!pc.expectedAreas.empty()) {
        std::vector<double> want = pc.expectedAreas;
        std::sort(want.begin(), want.end());
        EXPECT_TRUE(SameAreas(SortedAreas(areas), want, 1e-9, 1e-6, &why)) << why;
    }
    for (const Pick& p : pc.picks) {
        CGeArea outer;
        CArray<CGeArea> islands;
        const int found = opr.GetBoundArea(AcGePoint3d(p.x, p.y, 0), outer, islands);
        EXPECT_EQ(found != 0, p.found) << "pick " << p.x << "," << p.y;
        // Areas and islands are compared only when a region was both found and expected; a
        // mismatch has already been recorded above, and EXPECT lets the loop go on to the next
        // pick.
        if (found && p.found) {
            EXPECT_NEAR(outer.GetArea(), p.area, 1e-9 * p.area + 1e-6) << "pick " << p.x << "," << p.y;
            EXPECT_EQ(static_cast<int>(islands.GetSize()), p.islands) << "pick " << p.x << "," << p.y;
            EXPECT_GT(outer.GetSignedArea(), 0.0);
            for (const CGeArea& isl : islands)
                EXPECT_LT(isl.GetSignedArea(), 0.0);
        }
    }
}

} // namespace regiontest
