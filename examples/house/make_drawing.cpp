// make_house_drawing: builds the drawing of the sample house.
//
//   make_house_drawing project.db drawing.json
//
// The drawing holds the hosts the finishes are laid against, storey by
// storey: walls by their centre lines and thicknesses (one of them an arc),
// columns (one L-shaped concealed column), a beam, the slabs and the doors
// in the walls. Every entity takes its component from the project (ids 1xxx on
// storey 1, 2xxx on storey 2): its name, its layer (or the kind's default
// layer) and, for walls, its thickness attribute 厚度. Wall ends that meet
// other walls are trimmed to them by the entity library's joint solver, so
// outlines close at L and T joints.
//
// The drawing is written through the drawing file, so its format is always
// the one the host reads; the file is checked in beside the project.
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "projectdb/ProjectDatabase.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxacentbase/VxAcEntInit.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Default layers of the host kinds (a component may name its own).
struct KindLayer {
    const wchar_t* name;
    int colour;
    const wchar_t* linetype;
};
const KindLayer kWallLayer{L"VX_墙", 7, L"CONTINUOUS"};
const KindLayer kColumnLayer{L"VX_柱", 5, L"CONTINUOUS"};
const KindLayer kBeamLayer{L"VX_梁", 6, L"DASHED"};
const KindLayer kSlabLayer{L"VX_板", 8, L"CONTINUOUS"};
const KindLayer kDoorLayer{L"VX_门", 4, L"CONTINUOUS"};

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double length(Vec a) { return std::hypot(a.x, a.y); }
Vec unit(Vec a) { return a * (1.0 / length(a)); }
Vec left(Vec d) { return {-d.y, d.x}; }
AcGePoint3d pt(Vec v) { return AcGePoint3d(v.x, v.y, 0); }

struct WallPlan {
    int comId;
    Vec a, b;
    double bulge = 0.0; // the one arc wall; arcs take part in no trimming
};

struct DoorPlan {
    int comId;
    size_t wall;   // index into the storey's walls
    double along;  // distance of the door's centre from the wall's start
    double width;
};

struct SlabPlan {
    int comId;
    std::vector<std::pair<Vec, double>> outline; // vertex, bulge of the edge from it
    double top = 3000;
};

struct StoreyPlan {
    int storeyId;
    std::vector<WallPlan> walls;
    std::vector<std::pair<int, std::vector<Vec>>> columns; // component, section outline
    int beamCom;
    Vec beamA, beamB;
    std::vector<SlabPlan> slabs;
    std::vector<DoorPlan> doors;
};

std::vector<Vec> square(Vec c, double size)
{
    const double h = size / 2;
    return {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
}

class HouseBuilder {
public:
    HouseBuilder(CProjectDatabase& project, AcDbDatabase& db) : m_project(project), m_db(db) {}

    void build(const StoreyPlan& plan)
    {
        std::vector<AcDbObjectId> wallIds;
        for (size_t i = 0; i < plan.walls.size(); ++i)
            wallIds.push_back(addWall(plan, i));
        for (const auto& [com, section] : plan.columns)
            addColumn(plan.storeyId, com, section);
        addBeam(plan.storeyId, plan.beamCom, plan.beamA, plan.beamB);
        for (const SlabPlan& slab : plan.slabs)
            addSlab(plan.storeyId, slab);
        for (const DoorPlan& d : plan.doors)
            addDoor(plan, d, wallIds.at(d.wall));
    }

private:
    CComponentRecord component(int comId)
    {
        CComponentRecord rec;
        if (!m_project.FindComponent(comId, rec))
            throw std::runtime_error("component " + std::to_string(comId) + " is not in the project");
        return rec;
    }

    double number(int comId, const wchar_t* key)
    {
        CString text;
        if (!m_project.GetAttribute(comId, CProjectDatabase::kDefaultParmSet, key, text))
            throw std::runtime_error("component " + std::to_string(comId) + " has no attribute " +
                                     CString(key).ToUtf8());
        return std::stod(text.ToUtf8());
    }

    // The component's layer, created on first use.
    CString layerOf(const CComponentRecord& rec, const KindLayer& kind)
    {
        AcDbLayerTableRecord layer;
        if (rec.layerName.IsEmpty()) {
            layer.name = kind.name;
            layer.colorIndex = kind.colour;
            layer.linetype = kind.linetype;
        } else {
            layer.name = rec.layerName;
            layer.colorIndex = rec.colourIndex;
            layer.linetype = rec.linetype;
        }
        if (!m_db.hasLayer(layer.name))
            m_db.addLayer(layer);
        return layer.name;
    }

    // Component, name, storey and layer of a new entity.
    void identify(CVxAcEntity& e, int storeyId, int comId, const KindLayer& kind)
    {
        const CComponentRecord rec = component(comId);
        if (rec.storeyId != storeyId)
            throw std::runtime_error("component " + std::to_string(comId) + " is not of storey " +
                                     std::to_string(storeyId));
        e.SetComId(comId);
        e.SetName(rec.name);
        e.SetFloorId(storeyId);
        e.setLayer(layerOf(rec, kind));
    }

    AcDbObjectId append(AcDbEntity* e)
    {
        AcDbObjectId id;
        if (m_db.appendToModelSpace(e, id) != Acad::eOk) {
            delete e;
            throw std::runtime_error("cannot add an entity to the drawing");
        }
        e->close();
        return id;
    }

    double thickness(const WallPlan& w) { return number(w.comId, L"厚度"); }

    AcDbObjectId addWall(const StoreyPlan& plan, size_t index)
    {
        const WallPlan& w = plan.walls[index];
        auto* wall = new CVxAcWall();
        identify(*wall, plan.storeyId, w.comId, kWallLayer);
        wall->setStartPoint(pt(w.a));
        wall->setEndPoint(pt(w.b));
        wall->SetBulge(w.bulge);
        wall->SetQH(thickness(w));
        wall->GetBGData()->SetDiBG(0, 0);
        wall->GetBGData()->SetDingBG(3000, 3000);
        return append(wall);
    }

    void addColumn(int storeyId, int comId, const std::vector<Vec>& section)
    {
        auto* pole = new CVxAcPole();
        identify(*pole, storeyId, comId, kColumnLayer);
        AcDbPolyline outline;
        for (unsigned i = 0; i < section.size(); ++i)
            outline.addVertexAt(i, AcGePoint2d(section[i].x, section[i].y));
        outline.setClosed(true);
        pole->SetBound(outline);
        pole->GetBGData()->SetDiBG(0, 0);
        pole->GetBGData()->SetDingBG(3000, 3000);
        append(pole);
    }

    void addBeam(int storeyId, int comId, Vec a, Vec b)
    {
        auto* beam = new CVxAcLiang();
        identify(*beam, storeyId, comId, kBeamLayer);
        const double width = number(comId, L"截面宽");
        const double height = number(comId, L"截面高");
        beam->setStartPoint(pt(a));
        beam->setEndPoint(pt(b));
        beam->setWidth(width);
        beam->SetLeftWidth(width / 2);
        beam->GetBGData()->SetDiBG(3000 - height, 3000 - height);
        beam->GetBGData()->SetDingBG(3000, 3000);
        append(beam);
    }

    void addSlab(int storeyId, const SlabPlan& plan)
    {
        auto* slab = new CVxAcBan();
        identify(*slab, storeyId, plan.comId, kSlabLayer);
        AcDbPolyline pl;
        for (unsigned i = 0; i < plan.outline.size(); ++i)
            pl.addVertexAt(i, AcGePoint2d(plan.outline[i].first.x, plan.outline[i].first.y), plan.outline[i].second);
        pl.setClosed(true);
        slab->SetBound(pl);
        slab->SetThickness(number(plan.comId, L"厚度"));
        slab->SetTopBG(plan.top);
        append(slab);
    }

    void addDoor(const StoreyPlan& plan, const DoorPlan& d, const AcDbObjectId& wallId)
    {
        const WallPlan& w = plan.walls.at(d.wall);
        auto* door = new CVxAcMKQ();
        identify(*door, plan.storeyId, d.comId, kDoorLayer);
        const Vec dir = unit(w.b - w.a);
        const Vec n = left(dir);
        const Vec c = w.a + dir * d.along;
        const double half = thickness(w) / 2;
        const double width = number(d.comId, L"宽度");
        if (std::fabs(width - d.width) > 0.5)
            throw std::runtime_error("door " + std::to_string(d.comId) + " is " + std::to_string(width) + " wide");
        AcDbPolyline outline;
        const Vec corners[4] = {c - dir * (width / 2) - n * half, c + dir * (width / 2) - n * half,
                                c + dir * (width / 2) + n * half, c - dir * (width / 2) + n * half};
        for (unsigned i = 0; i < 4; ++i)
            outline.addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
        outline.setClosed(true);
        door->SetMKQType(CVxAcMKQ::EMKQ_Door);
        door->SetHostWall(wallId);
        door->SetInsertPoint(pt(c));
        door->SetBound(outline);
        door->GetBGData()->SetDiBG(0, 0);
        door->GetBGData()->SetDingBG(number(d.comId, L"高度"), number(d.comId, L"高度"));
        append(door);
    }

    CProjectDatabase& m_project;
    AcDbDatabase& m_db;
};

// The L-shaped concealed column in the corner of the west (240) and north
// (200) walls: legs of 500 along each wall, flush with the outer faces.
std::vector<Vec> cornerL()
{
    return {{-120, 8100}, {380, 8100}, {380, 7900}, {120, 7900}, {120, 7600}, {-120, 7600}};
}

// Storey 1: living room 客厅 in the west with a bay (the arc wall) to the
// south, kitchen 厨房 in the south-east, bathroom 卫生间 in the north-east.
StoreyPlan storey1()
{
    StoreyPlan p;
    p.storeyId = 1;
    p.walls = {
        {1302, {0, 0}, {6000, 0}, 1.0 / 3.0}, // bay: 1000 out to the south
        {1302, {6000, 0}, {10000, 0}},
        {1302, {10000, 0}, {10000, 8000}},
        {1302, {10000, 8000}, {0, 8000}},
        {1304, {0, 8000}, {0, 0}},
        {1303, {6000, 0}, {6000, 8000}},
        {1307, {6000, 4500}, {10000, 4500}},
    };
    p.columns = {
        {1204, square({0, 0}, 370)},      {1202, cornerL()},
        {1201, square({6000, 0}, 400)},   {1201, square({10000, 0}, 400)},
        {1201, square({10000, 8000}, 400)}, {1201, square({6000, 8000}, 400)},
    };
    p.beamCom = 1101;
    p.beamA = {0, 4000};
    p.beamB = {6000, 4000};
    // The slab over the storey, and the lowered slab under the bathroom of
    // storey 2 (6000..10000 x 5500..8000, top 50 lower), which the ceiling
    // of this storey's bathroom partly follows.
    p.slabs = {
        {1401,
         {{{0, 0}, 1.0 / 3.0}, {{6000, 0}, 0}, {{10000, 0}, 0}, {{10000, 5500}, 0}, {{6000, 5500}, 0},
          {{6000, 8000}, 0}, {{0, 8000}, 0}}},
        {1402, {{{6000, 5500}, 0}, {{10000, 5500}, 0}, {{10000, 8000}, 0}, {{6000, 8000}, 0}}, 2950},
    };
    p.doors = {
        {1601, 5, 2450, 900},  // living room - kitchen
        {1601, 6, 1450, 900},  // kitchen - bathroom
        {1602, 4, 2000, 1000}, // entrance in the west wall
    };
    return p;
}

// Storey 2: bedroom 卧室 in the south-west, second bedroom 次卧 in the
// north-west, bathroom 卫生间 in the north-east and the landing in the
// south-east.
StoreyPlan storey2()
{
    StoreyPlan p;
    p.storeyId = 2;
    p.walls = {
        {2302, {0, 0}, {10000, 0}},
        {2302, {10000, 0}, {10000, 8000}},
        {2302, {10000, 8000}, {0, 8000}},
        {2304, {0, 8000}, {0, 0}},
        {2303, {6000, 0}, {6000, 8000}},
        {2305, {0, 4000}, {6000, 4000}},
        {2307, {6000, 5500}, {10000, 5500}},
    };
    p.columns = {
        {2202, cornerL()},
        {2201, square({0, 0}, 400)},       {2201, square({6000, 0}, 400)},
        {2201, square({10000, 0}, 400)},   {2201, square({10000, 8000}, 400)},
        {2201, square({6000, 8000}, 400)},
    };
    p.beamCom = 2101;
    p.beamA = {6000, 2750};
    p.beamB = {10000, 2750};
    p.slabs = {{2401, {{{0, 0}, 0}, {{10000, 0}, 0}, {{10000, 8000}, 0}, {{0, 8000}, 0}}}};
    p.doors = {
        {2601, 4, 2950, 900}, // bedroom - landing
        {2601, 4, 4750, 900}, // second bedroom - landing
        {2601, 6, 1450, 900}, // landing - bathroom
    };
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_house_drawing project.db drawing.json\n");
        return 2;
    }
    VxAcEntInitClasses();
    CString error;
    std::unique_ptr<CProjectDatabase> project = CProjectDatabase::Open(CString(argv[1]), error);
    if (!project) {
        std::fprintf(stderr, "make_house_drawing: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    AcDbDatabase db;
    std::vector<CStoreyRecord> storeys;
    project->GetStoreys(storeys);
    std::vector<AcDbStorey> drawingStoreys;
    for (const CStoreyRecord& s : storeys)
        drawingStoreys.push_back({s.id, s.name});
    db.setStoreys(drawingStoreys);
    try {
        HouseBuilder builder(*project, db);
        builder.build(storey1());
        builder.build(storey2());
        CVxAcWallJoints().UpdateJoints(&db);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_house_drawing: %s\n", e.what());
        return 1;
    }
    if (AcDbDrawingFile::write(db, CString(argv[2]), error) != Acad::eOk) {
        std::fprintf(stderr, "make_house_drawing: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    return 0;
}
