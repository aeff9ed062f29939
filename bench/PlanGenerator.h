// Generated storeys for the room-search benchmark.
//
// A plan of N rooms is a grid of R rows by C rooms (R * C = N, R the largest
// divisor of N not above its square root). The rows have jittered heights;
// inside each row the rooms have jittered widths, drawn independently of
// the rows above and below, so the cross walls of neighbouring rows do not
// line up: each cross wall ends on the centre line of the long wall above
// and below it (T joints), never in a four-way crossing. The long wall
// between two rows is split into separate wall entities where the cross
// walls of the row below meet it, so a cross wall of the row above ends in
// the middle of one wall, and one of the row below where two walls meet end
// to end. The outer walls are split at every joint. Square columns (400 by
// 400) stand on the four outer corners and on a seeded share of the joints
// whose neighbours along the wall are far enough away for the column not
// to reach them.
//
// All coordinates are whole multiples of 10 mm, and cross walls of
// neighbouring rows stay at least 300 mm apart, so no joint lies within any
// snapping tolerance of another: the plain centre-line grid has exactly N
// closed rooms, every one far larger than a square metre.
//
// The same seed and size always give the same plan. The plan is geometry
// only; AddToDatabase turns it into walls (CVxAcWall, centre line and
// thickness) and columns (CVxAcPole, section outline) of one storey.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

#include <vector>

class AcDbDatabase;

namespace vxbench {

// Components of the generated walls and columns, and their storey; the
// project the benchmark builds (RoomSearchBench.cpp) holds them.
struct PlanComponents {
    int storeyId = 1;
    int exteriorWall = 1304; // 砖外墙 240, type 304
    int longWall = 1303;     // 砼内墙 200, type 303
    int crossWall = 1305;    // 砖内墙 120, type 305
    int column = 1201;       // KZ1 框架柱 400×400, type 201
};

struct PlanWall {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // centre line
    double thickness = 0;
    int comId = -1;
};

struct PlanColumn {
    double cx = 0, cy = 0; // centre of the square section
    double size = 400;
    int comId = -1;
};

struct StoreyPlan {
    int rows = 0;
    int cols = 0;
    int rooms = 0;      // rows * cols: the closed rooms of the centre-line grid
    int tJoints = 0;    // joints where a wall ends on another wall's body
    double width = 0;   // outer extent along x
    double height = 0;  // outer extent along y
    std::vector<PlanWall> walls;
    std::vector<PlanColumn> columns;
};

// Ids of the entities one plan became.
struct StoreyIds {
    AcDbObjectIdArray walls;
    AcDbObjectIdArray columns;
    AcDbObjectIdArray all; // walls, then columns
};

class PlanGenerator {
public:
    explicit PlanGenerator(unsigned seed = 20240611u, const PlanComponents& components = PlanComponents());

    // A plan of exactly rooms rooms (at least 1).
    StoreyPlan Generate(int rooms) const;

    // Appends the plan's walls and columns to db's model space, on the
    // storey and with the components given at construction; ids receives
    // their ids (appended). 1 when every entity was appended, 0 when one
    // was refused (the entities appended before it stay).
    int AddToDatabase(const StoreyPlan& plan, AcDbDatabase& db, StoreyIds& ids) const;

private:
    unsigned m_seed;
    PlanComponents m_components;
};

} // namespace vxbench
