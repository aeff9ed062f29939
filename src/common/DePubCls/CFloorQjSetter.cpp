/*
 * Edits the turn-up heights of floors in a loop of select, ask, store and recolour that ends when
 * no floor is selected. Run loads the default height and enters one of two loops: one height for
 * all edges of several floors, or heights set edge by edge on a single floor. The single-floor
 * loop works on m_heights, which is matched by position to the temporary edges in m_edges and
 * written to the floor only after the edge pick ends normally. The default travels by reference,
 * so a remembered height carries over to the next question.
 */
#include "CFloorQjSetter.h"

#include "QjEdgeList.h"

#include "common/DeSelection.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdGetInput.h"
#include "acad/VXMessageBox.h"
#include "acad/adscodes.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxarxbase/VxFunObject.h"
#include "vxfile/VxConfig.h"

namespace DePubCls {

using namespace QjEdges;

namespace {

constexpr const wchar_t* kSection = L"ZS";
constexpr const wchar_t* kLastInputKey = L"FloorQjLastInput";
constexpr int kDefaultQj = 250;
constexpr int kTurnedUpColor = 102;

// An integer height: RTNORM with height (Enter gives def); a negative
// value, typed or the default, gives the box and the question again. Any
// other status is returned.
int AskHeight(const CString& prompt, int def, int& height)
{
    for (;;) {
        // Reset on each round, so a rejected negative entry is not taken over when the user then
        // presses Enter.
        int v = def;
        const int status = acedGetInt(prompt.GetString(), &v);
        if (status == RTNONE)
            v = def;
        else if (status != RTNORM)
            return status;
        if (v < 0) {
            UIFunction::VXMessageBox(L"请输入非负整数！", L"", 0);
            continue;
        }
        height = v;
        return RTNORM;
    }
}

// The colour index of the floor's own layer; 256 (by layer) when the
// drawing has no such layer.
int LayerColorOf(const AcDbEntity& floor)
{
    AcDbDatabase* db = floor.database();
    AcDbLayerTableRecord rec;
    if (db && db->getLayer(floor.layer(), rec) == Acad::eOk)
        return rec.colorIndex;
    return 256;
}

} // namespace

int CFloorQjSetter::Run()
{
    DePubFun::Stamped(kStampRun, [&] {
        const CEditDisplay display(702);
        int def = kDefaultQj;
        LoadLastQjInput(def);
        return m_allEdges ? RunMultiFloors(def) : RunSingleFloor(def);
    });
    return 0;
}

int CFloorQjSetter::RunMultiFloors(int def)
{
    for (;;) {
        AcArray<AcDbObjectId> floors;
        if (!DePubFun::SelFloors(floors))
            return 0;
        // Without the remember flag each selection starts from the first edge of its first floor,
        // or from 0 when that floor has no heights.
        if (!m_remember) {
            AcArray<int> first;
            DePubFun::GetFloorQj(floors.first(), first);
            def = first.isEmpty() ? 0 : first.first();
        }
        int height = 0;
        // Leaving the height prompt drops only this selection and asks for floors again; an empty
        // selection is what ends the loop.
        if (!AskUniformHeight(def, height))
            continue;
        if (m_remember) {
            def = height;
            SaveLastQjInput(height);
        }
        for (const AcDbObjectId& floor : floors) {
            AcArray<int> heights;
            DePubFun::GetFloorQj(floor, heights);
            // Sizes the list before it is filled: 3 stored heights on an outline of 5 edges become
            // 5 entries, and all five then take the new height.
            FitToEdges(heights, EdgeCount(floor));
            for (int& h : heights)
                h = height;
            DePubFun::SetFloorQj(floor, heights);
        }
        // Comes after the heights are stored, because the colour is worked out from the heights
        // read back from each floor.
        RecolorFloors(floors);
        VxFun::ent::SetEntVisible(floors, 1);
    }
}

int CFloorQjSetter::AskUniformHeight(int def, int& height)
{
    CString prompt;
    prompt.Format(L"\n 请输入统一起卷高度:默认<%d>:", def);
    return AskHeight(prompt, def, height) == RTNORM ? 1 : 0;
}

int CFloorQjSetter::RunSingleFloor(int def)
{
    for (;;) {
        AcDbObjectId floor;
        if (!DePubFun::SelOneFloor(floor))
            return 0;
        m_heights.setLogicalLength(0);
        DePubFun::GetFloorQj(floor, m_heights);
        if (PickEdgeHeights(def, floor) != 1)
            continue; // the floor keeps its old heights
        // PickEdgeHeights has changed def to the last height entered; if no edge was picked, the
        // unchanged default is written again.
        if (m_remember)
            SaveLastQjInput(def);
        DePubFun::SetFloorQj(floor, m_heights);
        AcArray<AcDbObjectId> one;
        one.append(floor);
        RecolorFloors(one);
    }
}

int CFloorQjSetter::PickEdgeHeights(int& def, const AcDbObjectId& floor)
{
    return DePubFun::Stamped(kStampLoop, [&] {
        if (!VxFun::ent::IsObjectValid(floor))
            return 0;
        // Lives until the lambda returns, so the temporary edges last through the whole pick loop,
        // where picks are matched to m_edges by id.
        const CTempEdges temporary(floor);
        if (!TakeEdges(temporary, m_edges, m_heights))
            return 0;
        for (;;) {
            AcArray<AcDbObjectId> picked;
            const int sel = DePubFun::SelLinesAndArcs(picked, kPickPrompt, false);
            // Enter and Esc both mean done, so the heights set so far are kept and stored by
            // RunSingleFloor; other failed picks just ask again.
            if (sel == RTNONE || sel == RTCAN)
                return 1;
            if (sel != RTNORM)
                continue;
            // The result is ignored on purpose of the prompt: with several edges picked, the first
            // one's height still serves as default, and def stays as it was if that edge is not
            // found.
            if (!m_remember)
                GetEdgeHeight(floor, picked, def);
            CString prompt;
            if (picked.length() == 1)
                prompt.Format(L"\n 请输入该边起卷高度:默认<%d>:", def);
            else
                prompt.Format(L"\n 请输入统一起卷高度:默认<%d>:", def);
            int height = 0;
            // Returning 0 makes RunSingleFloor skip the store, so heights given to earlier picks
            // on this floor are dropped too.
            if (AskHeight(prompt, def, height) != RTNORM)
                return 0;
            if (!SetEdgeHeights(height, picked)) {
                Say(L"输出时错误!", __LINE__);
                return 0;
            }
            if (m_remember)
                def = height;
        }
    });
}

int CFloorQjSetter::GetEdgeHeight(const AcDbObjectId& /*floor*/, const AcArray<AcDbObjectId>& picked, int& height)
{
    return QjEdges::GetHeight(m_edges, m_heights, picked, height);
}

int CFloorQjSetter::SetEdgeHeights(int height, const AcArray<AcDbObjectId>& picked)
{
    return QjEdges::SetHeights(m_edges, m_heights, height, picked);
}

int CFloorQjSetter::FindEdgeIndex(const AcDbObjectId& id, int& index) const { return QjEdges::FindIndex(m_edges, id, index); }

void CFloorQjSetter::RecolorFloors(const AcArray<AcDbObjectId>& floors)
{
    for (const AcDbObjectId& id : floors) {
        AcArray<int> heights;
        if (!DePubFun::GetFloorQj(id, heights))
            continue;
        bool turnedUp = false;
        // One edge above 0 is enough: heights 0, 0, 250 give colour 102, while 0, 0, 0 give the
        // layer's colour.
        for (int h : heights)
            turnedUp = turnedUp || h > 0;
        CVxAcFloor* floor = nullptr;
        if (acdbOpenObject(floor, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        const int color = turnedUp ? kTurnedUpColor : LayerColorOf(*floor);
        floor->setColorIndex(color);
        floor->SetTextColor(color);
        // Each floor opened for write must be closed before the next round, or later attempts to
        // open it would fail.
        floor->close();
    }
}

void CFloorQjSetter::LoadLastQjInput(int& height)
{
    const int v = VxConfig::Instance().GetValueI(kSection, kLastInputKey, kDefaultQj);
    // Outside input: only a whole number of 0 or more is a height.
    height = v >= 0 ? v : kDefaultQj;
}

bool CFloorQjSetter::SaveLastQjInput(int height)
{
    CString text;
    text.Format(L"%d", height);
    // Both writes are made before either result is tested, so a failure of the first does not skip
    // the second. The editing loops ignore the returned value and go on with the height in def.
    const bool kept = VxConfig::Instance().SetValueI(kSection, kLastInputKey, height, true);
    const bool written = VxMfc::Fun::WriteIniFileInfo(kSection, kLastInputKey, text, VxConfig::GetConfigPath());
    if (kept && written)
        return true;
    AcEdDiagnosticLog::instance().append(
        (CString(L"\nthe last turn-up height could not be written to ") + CString(VxConfig::GetConfigPath().string()))
            .str());
    return false;
}

} // namespace DePubCls
