// Turn-up (起卷) heights of a roof edited edge by edge: the roof's outline
// is exploded into temporary edges (in edge order) while the roof is
// hidden; the user picks edges and gives each pick a height; Enter at the
// edge pick stores the heights on the roof, Esc anywhere leaves the roof as
// it was. The temporary edges go and the roof is shown again whichever way
// the edit ends.
//
// A stored height list shorter than the outline has edges is extended with
// 0.0 to the edge count before editing, so no edge is indexed past the end.
// Heights are distances of 0 or more.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace DePubCls {

class CRoofQjEdges {
public:
    CRoofQjEdges() = default;

    // Picks one roof and edits it: 1 when heights were written to it.
    int Run();
    // The edit loop on roof: 1 when the user finished with Enter, 0 on Esc
    // or an error (the heights of the record may then be half edited).
    int PickEdgeHeights(const AcDbObjectId& roof);
    // 1 with the height of the one picked edge; 0 for no or several picks,
    // or a pick that is no edge ("查找序号出错!").
    int GetEdgeHeight(const AcDbObjectId& roof, const AcArray<AcDbObjectId>& picked, double& height);
    // Sets height on every picked edge: 0 for an empty pick or a pick that
    // is no edge (nothing set then).
    int SetEdgeHeights(double height, const AcArray<AcDbObjectId>& picked);
    // 1 and the index of the edge id, else 0.
    int FindEdgeIndex(const AcDbObjectId& id, int& index) const;

    const AcArray<double>& GetHeights() const { return m_heights; }
    void SetHeights(const AcArray<double>& heights) { m_heights = heights; }

private:
    AcArray<AcDbObjectId> m_edges;
    AcArray<double> m_heights;
};

} // namespace DePubCls
