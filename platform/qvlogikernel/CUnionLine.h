// The kernel's line union: joins lines that continue one another on one
// straight carrier into runs, so that a selector can offer a wall face
// drawn in pieces as one line.
//
// Use: Init with the line ids, DoUnion, then read the runs (GetRunCount /
// GetRun) or take them as selection records (GetUnionGjInfo). Which lines
// join is the records' rule (CUnionLineInfo::CanUnionWith): of one kind,
// one component, collinear, touching or overlapping.
//
// Ownership: the union owns every record it made through CreateLineInfo
// and deletes it (when a record is taken into a run, on the next Init, and
// in the destructor). Selection records given out by GetUnionGjInfo are
// the caller's.
#pragma once

#include "vxcadbase/GePrecision.h"
#include "CUnionLineInfo.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"

#include <memory>
#include <vector>

class CGjSelInfo;

namespace GJCls {

class CUnionLine {
public:
    CUnionLine() = default;
    virtual ~CUnionLine();
    CUnionLine(const CUnionLine&) = delete;
    CUnionLine& operator=(const CUnionLine&) = delete;

    // Makes the record for one line (id is for a maker that wants it). 1 and
    // a new record that the union owns from then on; 0 for none. The base
    // makes a plain CUnionLineInfo.
    virtual int CreateLineInfo(const AcDbObjectId& id, CUnionLineInfo*& info);

    // Forgets earlier lines and reads ids, one record per line that can be
    // read (the others are left out), in the order given. 1 when at least
    // one line was read, else 0.
    int Init(const AcDbObjectIdArray& ids);
    // Joins the records into runs; each run is held by its lowest record
    // (in Init order) and the runs keep that order. 1 when there were
    // records, else 0.
    int DoUnion(double tol = GePrecision::kPointTol);
    // Appends one new selection record per run (the first line's id, the
    // run's component id and all its line ids); the caller owns them.
    // Returns the number appended.
    int GetUnionGjInfo(CArray<CGjSelInfo*>& infos) const;

    int GetRunCount() const { return static_cast<int>(m_lines.size()); }
    const CUnionLineInfo& GetRun(int i) const { return *m_lines.at(static_cast<size_t>(i)); }

private:
    std::vector<std::unique_ptr<CUnionLineInfo>> m_lines; // owned; runs after DoUnion
};

} // namespace GJCls
