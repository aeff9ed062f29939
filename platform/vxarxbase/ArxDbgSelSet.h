// The suite's selection-set class: a list of selected entity ids and the
// ways to fill it.
//
// userSelect asks the user through the host's input service (prompts on
// the command line, answers from the script or test); the other selections
// read the working database directly (AcEdEntitySelection). Each
// selection replaces the list and reports:
//   kSelected  at least one entity was selected
//   kNone      nothing was selected (Enter, an empty window, no match)
//   kCanceled  the user cancelled
//   kRejected  the request was refused (a filter the host cannot apply)
// Filters are result-buffer lists as for acedSSGet (AcEdSelectionFilter);
// the caller keeps ownership of them.
#pragma once

#include "acad/AdsResbuf.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"

namespace VxFun::cad {

class ArxDbgSelSet {
public:
    enum SelSetStatus { kSelected = 0, kNone = 1, kCanceled = 2, kRejected = 3 };

    ArxDbgSelSet() = default;
    virtual ~ArxDbgSelSet() = default;

    SelSetStatus createEmptySet();
    SelSetStatus userSelect(const resbuf* filter = nullptr);
    SelSetStatus userSelect(const wchar_t* selectPrompt, const wchar_t* removePrompt, const resbuf* filter);
    // Every entity of the working database that the filter takes, hidden
    // ones included (the host's "X").
    SelSetStatus allSelect(const resbuf* filter = nullptr);
    // The visible entities of the current view.
    SelSetStatus SelEntInView(const resbuf* filter = nullptr);
    SelSetStatus windowSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2, const resbuf* filter = nullptr);
    SelSetStatus crossingSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2, const resbuf* filter = nullptr);
    // The host's pick-first set.
    SelSetStatus impliedSelect(const resbuf* filter = nullptr);
    SelSetStatus lastStatus() const { return m_lastStatus; }
    // The host's input status of a selection: 5100 selected, 5000 nothing
    // selected, -5002 cancelled, -5001 rejected.
    static int InputStatus(SelSetStatus status);

    // Single-only: the user's selection ends after one pick or window.
    // allowLast is kept for the interface; "Last" is no answer here.
    void setAllowSingleOnly(bool isSingle, bool allowLast);
    bool isSingleOnly() const { return m_singleOnly; }
    // Keywords the user may answer with at userSelect (kNone is reported,
    // and keyword() gives the one typed).
    void setKeywordList(const wchar_t* keywords) { m_keywords = keywords ? keywords : L""; }
    const CString& keyword() const { return m_keyword; }

    int length() const { return m_ids.length(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    void add(const AcDbObjectId& id);
    void remove(const AcDbObjectId& id);
    bool isMember(const AcDbObjectId& id) const { return m_ids.find(id) >= 0; }
    void clear() { m_ids.setLogicalLength(0); }
    void asArray(AcArray<AcDbObjectId>& ids) const { ids = m_ids; }

private:
    SelSetStatus finish(const AcArray<AcDbObjectId>& ids, bool filterValid);

    AcArray<AcDbObjectId> m_ids;
    SelSetStatus m_lastStatus = kNone;
    bool m_singleOnly = false;
    bool m_allowLast = false;
    CString m_keywords;
    CString m_keyword;
};

} // namespace VxFun::cad
