#include "ArxDbgSelSet.h"

#include "acad/adscodes.h"

#include "acad/AcEdEntitySelection.h"
#include "acad/AcEdInputService.h"
#include "acad/AcEdSelectionSet.h"
#include "acdb/AcDbOpen.h"

namespace VxFun::cad {

namespace {
AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }
} // namespace

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::finish(const AcArray<AcDbObjectId>& ids, bool filterValid)
{
    m_ids = ids;
    if (!filterValid)
        m_lastStatus = kRejected;
    else
        m_lastStatus = m_ids.isEmpty() ? kNone : kSelected;
    return m_lastStatus;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::createEmptySet()
{
    m_ids.setLogicalLength(0);
    m_lastStatus = kSelected;
    return m_lastStatus;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const resbuf* filter)
{
    return userSelect(nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const wchar_t* selectPrompt, const wchar_t* removePrompt,
                                                    const resbuf* filter)
{
    AcEdInputService& input = AcEdInputService::instance();
    AcEdInputService::SelectionRequest request;
    if (selectPrompt && *selectPrompt)
        request.prompt = selectPrompt;
    if (removePrompt && *removePrompt)
        request.removePrompt = removePrompt;
    request.filter = filter;
    request.singleOnly = m_singleOnly;
    m_keyword.Empty();
    if (!m_keywords.IsEmpty())
        input.initGet(0, m_keywords);
    AcArray<AcDbObjectId> ids;
    const int status = input.select(request, ids);
    m_ids = ids;
    switch (status) {
    case RTNORM:
        m_lastStatus = kSelected;
        break;
    case RTCAN:
        m_lastStatus = kCanceled;
        break;
    case RTREJ:
        m_lastStatus = kRejected;
        break;
    case RTKWORD:
        m_keyword = input.lastKeyword();
        m_lastStatus = kNone;
        break;
    default:
        m_lastStatus = kNone;
        break;
    }
    return m_lastStatus;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::allSelect(const resbuf* filter)
{
    const AcEdSelectionFilter f(filter);
    return finish(AcEdEntitySelection::all(workingDb(), f), f.isValid());
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::SelEntInView(const resbuf* filter)
{
    const AcEdSelectionFilter f(filter);
    return finish(AcEdEntitySelection::inView(workingDb(), f), f.isValid());
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::windowSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                                                      const resbuf* filter)
{
    const AcEdSelectionFilter f(filter);
    return finish(AcEdEntitySelection::window(workingDb(), pt1, pt2, f, false), f.isValid());
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                                                        const resbuf* filter)
{
    const AcEdSelectionFilter f(filter);
    return finish(AcEdEntitySelection::window(workingDb(), pt1, pt2, f, true), f.isValid());
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::impliedSelect(const resbuf* filter)
{
    const AcEdSelectionFilter f(filter);
    AcArray<AcDbObjectId> ids;
    for (const AcDbObjectId& id : AcEdSelectionSets::instance().pickFirst)
        if (AcEdEntitySelection::isSelectable(workingDb(), id, f, false))
            ids.append(id);
    return finish(ids, f.isValid());
}

void ArxDbgSelSet::setAllowSingleOnly(bool isSingle, bool allowLast)
{
    m_singleOnly = isSingle;
    m_allowLast = allowLast;
}

void ArxDbgSelSet::add(const AcDbObjectId& id)
{
    if (!isMember(id))
        m_ids.append(id);
}

void ArxDbgSelSet::remove(const AcDbObjectId& id)
{
    const int i = m_ids.find(id);
    if (i >= 0)
        m_ids.removeAt(i);
}

int ArxDbgSelSet::InputStatus(SelSetStatus status)
{
    switch (status) {
    case kSelected:
        return RTNORM;
    case kNone:
        return RTNONE;
    case kCanceled:
        return RTCAN;
    default:
        return RTERROR;
    }
}

} // namespace VxFun::cad
