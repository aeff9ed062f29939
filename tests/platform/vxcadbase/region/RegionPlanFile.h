// Small plans for the region finder tests: reading the plan data files and
// comparing found areas with expected ones.
//
// Plan file format (one or more cases per file; # starts a comment):
//   CASE <name>
//   TOL <t>                       tolerance (default 1)
//   B x0 y0 x1 y1 [bulge]         one border
//   RECT x0 y0 x1 y1              the four borders of an axis-parallel box
//   AREAS n [a1 a2 ...]           expected number of areas and their values
//   PICK x y <area> <islands>     region around (x, y): its area and island count
//   PICK x y none                 no region around (x, y)
//   BYDESIGN <reason>             the finder differs from GEOS's polygonize
//                                 here on purpose (why, in a few words)
//   END
#pragma once

#include "vxcadbase/CAreaAnalyseOpr.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

#include <ostream>
#include <string>
#include <vector>

namespace regiontest {

struct Pick {
    double x = 0, y = 0;
    bool found = false;
    double area = 0;
    int islands = 0;
};

struct PlanCase {
    std::string file;
    std::string name;
    double tol = 1.0;
    CArray<CGeBorder> borders;
    int expectedCount = -1;
    std::vector<double> expectedAreas;
    std::vector<Pick> picks;
    std::string byDesign; // empty: the finder must agree with GEOS
};

// gtest prints a case by its file and name.
inline void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.file << ": " << c.name; }

// A test name for the case: its file and name, other characters than
// letters and digits replaced by '_'.
std::string CaseTestName(const PlanCase& c);

// All cases of one file; failures to parse throw std::runtime_error.
std::vector<PlanCase> ReadPlanFile(const std::string& path);
// All cases of every *.plan file under the folder, files in name order.
std::vector<PlanCase> ReadPlanFolder(const std::string& folder);

// The files of folder with the extension (".plan"), sorted by name.
std::vector<std::string> FilesOfFolder(const std::string& folder, const std::string& extension);

// Areas of the rings, sorted ascending.
std::vector<double> SortedAreas(const CArray<CGeArea>& areas);
// Two sorted area lists agree within rel (relative to the larger value)
// plus abs; on failure why says where.
bool SameAreas(const std::vector<double>& a, const std::vector<double>& b, double rel, double abs, std::string* why);

// Every ring is closed, counter-clockwise, made of non-null borders and
// legal (simple: CGeArea::CheckLegal).
bool RingsWellFormed(const CArray<CGeArea>& areas, double tol, std::string* why);

// Checks, as gtest expectations, what the case's file expects of the
// finder built on its borders: well-formed rings, the number of areas and
// their values, and the region around each picked point.
void ExpectAsPlanned(const PlanCase& pc, const CAreaAnalyseOpr& opr);

} // namespace regiontest
