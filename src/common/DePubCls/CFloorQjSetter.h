// Turn-up (起卷) heights of floors: one height for all edges of several
// floors (all-edges mode), or edge by edge on one floor at a time, picked
// on temporary edges while the floor is hidden. Heights are whole numbers
// of 0 or more; a negative answer gives the box "请输入非负整数！" and the
// question again. After an edit each floor is recoloured: colour 102 when
// an edge is turned up, else the colour of the floor's own layer.
//
// With the remember flag the last height entered is the next default and
// is kept in the suite's configuration (section "ZS", key
// "FloorQjLastInput"; 250 when missing or not a whole number of 0 or
// more); without it the default is the picked edge's height and nothing is
// written.
//
// A stored height list shorter than the outline has edges is extended with
// 0 to the edge count before editing.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace DePubCls {

class CFloorQjSetter {
public:
    CFloorQjSetter() = default;

    void SetMode(int allEdges, int remember)
    {
        m_allEdges = allEdges;
        m_remember = remember;
    }
    // Runs the editor until the user picks no floor. Always 0.
    int Run();
    int RunMultiFloors(int def);
    int RunSingleFloor(int def);
    // "\n 请输入统一起卷高度:默认<%d>:": 1 with a height of 0 or more (Enter
    // gives def), 0 when the prompt was left otherwise.
    int AskUniformHeight(int def, int& height);
    // The edge loop of one floor: 1 when the user ended the edge pick (Enter
    // or Esc: what was set is to be stored), 0 when a height prompt was left
    // or on an error.
    int PickEdgeHeights(int& def, const AcDbObjectId& floor);
    // height = that of the first picked edge when found; 1 only when exactly
    // one edge was picked and found.
    int GetEdgeHeight(const AcDbObjectId& floor, const AcArray<AcDbObjectId>& picked, int& height);
    int SetEdgeHeights(int height, const AcArray<AcDbObjectId>& picked);
    int FindEdgeIndex(const AcDbObjectId& id, int& index) const;
    void RecolorFloors(const AcArray<AcDbObjectId>& floors);

    // The remembered height (250 by default).
    static void LoadLastQjInput(int& height);
    // Writes it to the configuration. False when the file could not be
    // written (reported on the diagnostic log).
    static bool SaveLastQjInput(int height);

    const AcArray<int>& GetHeights() const { return m_heights; }

private:
    AcArray<AcDbObjectId> m_edges;
    AcArray<int> m_heights;
    int m_allEdges = 1;
    int m_remember = 1;
};

} // namespace DePubCls
