// Life of the logic object and the collection of boundary objects.
#include "DecorateLogic.h"

#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbEntity.h"
#include "acdb/AcDbLine.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxarxbase/ArxDbgSelSet.h"
#include "vxarxbase/VxLayer.h"

#include <map>
#include <memory>

namespace {

// Unit name of this source in failure reports of opens.
const wchar_t* const kUnit = L".\\DecorateLogic";

// The module's one instance; owned here, deleted by DeleteDecorateLogic.
CDecorateLogic* g_decorateLogic = nullptr;

struct ResbufListDeleter {
    void operator()(resbuf* list) const { acutRelRb(list); }
};
using ResbufList = std::unique_ptr<resbuf, ResbufListDeleter>;

// DXF names of the entity classes that bound rooms and areas: walls,
// columns, insulation layers, plain lines and arcs, the five beam classes,
// openings.
const wchar_t* const kBoundDxfNames[] = {
    L"VXACWALL",  L"VXACPOLE",      L"VXACBWC",        L"LINE",           L"ARC",    L"VXACLIANG",
    L"VXACANLIANG", L"VXACGUOLIANG", L"VXACLIANLIANG", L"VXACQUANLIANG", L"VXACMKQ",
};

// (-4 "<or") (5020 name) ... (-4 "or>"); null when a buffer cannot be made.
ResbufList BuildBoundFilter()
{
    ResbufList list(acutBuildList(-4, L"<or", RTNONE));
    if (!list)
        return nullptr;
    resbuf* last = list.get();
    for (const wchar_t* name : kBoundDxfNames) {
        last->rbnext = acutBuildList(RTDXF0, name, RTNONE);
        if (!last->rbnext)
            return nullptr;
        last = last->rbnext;
    }
    last->rbnext = acutBuildList(-4, L"or>", RTNONE);
    if (!last->rbnext)
        return nullptr;
    return list;
}

// Whether a layer of db is hidden (off or frozen), asked once per name for
// the life of the cache.
class CHiddenLayerCache {
public:
    bool IsHidden(AcDbDatabase* db, const CString& layer)
    {
        const auto found = m_hidden.find(layer);
        if (found != m_hidden.end())
            return found->second;
        const bool hidden = db && VxLayer::IsLayerHide(layer, db);
        m_hidden.emplace(layer, hidden);
        return hidden;
    }

private:
    std::map<CString, bool> m_hidden;
};

} // namespace

CDecorateLogic* CDecorateLogic::Instance()
{
    if (!g_decorateLogic)
        g_decorateLogic = new CDecorateLogic();
    return g_decorateLogic;
}

CDecorateLogic::~CDecorateLogic() = default;

void DeleteDecorateLogic()
{
    delete g_decorateLogic;
    g_decorateLogic = nullptr;
}

void CDecorateLogic::SelectInView(const resbuf* filter, AcArray<AcDbObjectId>& ids)
{
    VxFun::cad::ArxDbgSelSet selection;
    selection.SelEntInView(filter);
    selection.asArray(ids);
}

void CDecorateLogic::CollectBoundObjs(int mode)
{
    m_PoleIds.setLogicalLength(0);
    m_WallIds.setLogicalLength(0);
    m_BwcIds.setLogicalLength(0);
    m_LiangIds.setLogicalLength(0);
    m_LineIds.setLogicalLength(0);
    m_MkqIds.setLogicalLength(0);

    const ResbufList filter = BuildBoundFilter();
    if (!filter)
        return;
    AcArray<AcDbObjectId> ids;
    if (mode != 0) {
        SelectInView(filter.get(), ids);
    } else {
        VxFun::cad::ArxDbgSelSet selection;
        selection.allSelect(filter.get());
        selection.asArray(ids);
    }
    ZQPubFun::RemoveEntNotLevelShowed(ids);

    // The class tests in their order; the first that holds decides.
    struct Target {
        AcRxClass* cls;
        AcArray<AcDbObjectId>* ids;
    };
    const Target targets[] = {
        {CVxAcWall::desc(), &m_WallIds}, {CVxAcPole::desc(), &m_PoleIds},   {CVxAcBwc::desc(), &m_BwcIds},
        {AcDbLine::desc(), &m_LineIds},  {AcDbArc::desc(), &m_LineIds},     {CVxAcLiang::desc(), &m_LiangIds},
        {CVxAcMKQ::desc(), &m_MkqIds},
    };

    CHiddenLayerCache hiddenLayers;
    for (int i = 0; i < ids.length(); ++i) {
        TVxAcDbOpenAcTion<AcDbEntity> open;
        AcDbEntity* ent = nullptr;
        if (open.Open(ent, ids[i], AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        if (mode == 0 && hiddenLayers.IsHidden(ent->database(), ent->layer()))
            continue;
        for (const Target& target : targets) {
            if (ent->isKindOf(target.cls)) {
                target.ids->append(ids[i]);
                break;
            }
        }
    }
}

void CDecorateLogic::GetPickTestObjs(int mode, AcArray<AcDbObjectId>& wallsAndOpenings, AcArray<AcDbObjectId>& columns)
{
    wallsAndOpenings.setLogicalLength(0);
    columns.setLogicalLength(0);
    CollectBoundObjs(mode);
    wallsAndOpenings.append(m_WallIds);
    wallsAndOpenings.append(m_MkqIds);
    columns.append(m_PoleIds);
}
