// The part the two turn-up editors share: the temporary edges of an
// outline and the height list indexed by them.
//
// Messages with their place name the unit "DePubCls"; every function of an
// editor runs under its catch stamp (Stamped).
#pragma once

#include "common/Stamped.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CVxLayerManager.h"
#include "vxarxbase/CHideEnt.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxarxbase/VxPrint.h"

namespace DePubCls::QjEdges {

inline constexpr const wchar_t* kUnit = L"DePubCls";
inline constexpr const wchar_t* kStampRun = L"\n FILE:DePubCls 10/4/2008 9:03";
inline constexpr const wchar_t* kStampLoop = L"\n FILE:DePubCls 10/4/2008 9:10";
inline constexpr const wchar_t* kStampHeight = L"\n FILE:DePubCls 10/4/2008 10:14";
inline constexpr const wchar_t* kStampSet = L"\n FILE:DePubCls 10/4/2008 10:20";
inline constexpr const wchar_t* kStampIndex = L"\n FILE:DePubCls 10/4/2008 10:31";
inline constexpr const wchar_t* kPickPrompt = L"请选择要起卷的边";

inline void Say(const wchar_t* message, int line) { VxFun::oth::VxAcutPrintf(message, kUnit, line); }

// The display of an edit, for its whole span: only the layers of the
// edited kind (711 roofs, 702 floors) are shown, and the suite's temporary
// layer is hidden.
class CEditDisplay {
public:
    explicit CEditDisplay(int comType)
    {
        m_layers.ShowLayersOnly(AcArray<int>({comType}));
        m_layers.HideLayer(L"tempLayerName", 0);
    }

private:
    CVxLayerManager m_layers;
};

// The temporary edges of one edit: the entity hidden and its outline
// exploded while the scope lives, the edges erased and the entity shown
// again when it ends. Without edges "生成过渡直/弧线失败!" is printed and
// Ok() is false.
class CTempEdges {
public:
    explicit CTempEdges(const AcDbObjectId& id) : m_hidden(id)
    {
        if (!CGeLineOpr::Instance()->ExplodeToLineAndArc(id, m_edges.GetIds()))
            VxFun::oth::VxAcutPrintf(L"生成过渡直/弧线失败!", kUnit, __LINE__);
    }
    bool Ok() const { return !m_edges.GetIds().isEmpty(); }
    const AcArray<AcDbObjectId>& Ids() const { return m_edges.GetIds(); }

private:
    VxCls::ent::CHideEnt m_hidden;
    CEraseEnt m_edges;
};

// The index of id among edges (the first equal one).
inline int FindIndex(const AcArray<AcDbObjectId>& edges, const AcDbObjectId& id, int& index)
{
    return DePubFun::Stamped(kStampIndex, [&] {
        const int i = edges.find(id);
        if (i < 0)
            return 0;
        index = i;
        return 1;
    });
}

// The number of edges of the entity's outline, as its temporary edges
// count them (CGeLineOpr::ExplodeToLineAndArc); 0 without an outline.
inline int EdgeCount(const AcDbObjectId& id)
{
    AcDbPolyline outline;
    if (!VxFun::GetPoly(id, outline) || outline.numVerts() < 2)
        return 0;
    return static_cast<int>(outline.isClosed() ? outline.numVerts() : outline.numVerts() - 1);
}

// Extends heights with zeros to the number of edges (never shortens it).
template <class H>
void FitToEdges(AcArray<H>& heights, int edgeCount)
{
    while (heights.length() < edgeCount)
        heights.append(H(0));
}

// Starts the edit on the temporary edges: edges becomes their list and
// heights is extended with zeros to their count. False (edges left empty)
// when the outline gave no edges.
template <class H>
bool TakeEdges(const CTempEdges& temporary, AcArray<AcDbObjectId>& edges, AcArray<H>& heights)
{
    edges.setLogicalLength(0);
    if (!temporary.Ok())
        return false;
    edges = temporary.Ids();
    FitToEdges(heights, edges.length());
    return true;
}

// Every picked edge gets height; nothing is set when one pick is no edge.
template <class H>
int SetHeights(const AcArray<AcDbObjectId>& edges, AcArray<H>& heights, H height, const AcArray<AcDbObjectId>& picked)
{
    return DePubFun::Stamped(kStampSet, [&] {
        if (picked.isEmpty())
            return 0;
        AcArray<int> indices;
        for (const AcDbObjectId& id : picked) {
            int index = -1;
            if (!FindIndex(edges, id, index) || index >= heights.length()) {
                Say(L"查找序号出错!", __LINE__);
                return 0;
            }
            indices.append(index);
        }
        for (int index : indices)
            heights[index] = height;
        return 1;
    });
}

// The height of the first picked edge into height when found; 1 only when
// it is the one edge picked.
template <class H>
int GetHeight(const AcArray<AcDbObjectId>& edges, const AcArray<H>& heights, const AcArray<AcDbObjectId>& picked,
              H& height)
{
    return DePubFun::Stamped(kStampHeight, [&] {
        if (picked.isEmpty())
            return 0;
        int index = -1;
        if (!FindIndex(edges, picked.first(), index) || index >= heights.length()) {
            Say(L"查找序号出错!", __LINE__);
            return 0;
        }
        height = heights[index];
        return picked.length() == 1 ? 1 : 0;
    });
}

} // namespace DePubCls::QjEdges
