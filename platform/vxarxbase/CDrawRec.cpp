#include "CDrawRec.h"

#include "VxFunObject.h"

#include "acad/AcEdInputService.h"
#include "acad/adscodes.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "vxcadbase/GePrecision.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr double kDegenerate = GePrecision::kExactTol;
}

CDrawRec::~CDrawRec()
{
    if (!m_taken && !m_id.isNull())
        VxFun::ent::Erase(m_id);
}

int CDrawRec::DoDrawRec()
{
    AcEdInputService& input = AcEdInputService::instance();
    AcGePoint3d a, b;
    if (input.getPoint(L"\n 请输入第一个角点:", nullptr, a) != RTNORM)
        return 0;
    if (input.getPoint(L"\n 请输入另一个角点:", &a, b) != RTNORM)
        return 0;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db || std::fabs(b.x - a.x) <= kDegenerate || std::fabs(b.y - a.y) <= kDegenerate)
        return 1; // drawn, but no figure to hand out
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    auto pl = std::make_unique<AcDbPolyline>();
    pl->addVertexAt(0, AcGePoint2d(x0, y0));
    pl->addVertexAt(1, AcGePoint2d(x1, y0));
    pl->addVertexAt(2, AcGePoint2d(x1, y1));
    pl->addVertexAt(3, AcGePoint2d(x0, y1));
    pl->setClosed(true);
    pl->setElevation(a.z);
    AcDbObjectId id;
    if (db->appendToModelSpace(pl.get(), id) == Acad::eOk) {
        pl.release()->close();
        m_id = id;
        m_taken = false;
    }
    return 1;
}

int CDrawRec::GetId(AcDbObjectId& id)
{
    if (m_id.isNull() || !VxFun::ent::IsObjectValid(m_id))
        return 0;
    id = m_id;
    m_taken = true;
    return 1;
}
