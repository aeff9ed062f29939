/*
 * Manages the list of spans that a beam frame owns, in the order they were added. Picking,
 * extents, moving and drawing all loop over the span borders, and the index returned by
 * GetClickedKua is the one GetKua takes. The beam is only referred to by its id, so moving the
 * frame leaves the beam alone.
 */
#include "CVxAcLiangZZ.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

ACRX_DXF_DEFINE_MEMBERS(CVxAcLiangZZ, CVxAcEntity, "VXACLIANGZZ")

AcDbObjectId CVxAcLiangZZ::GetLiangId() const
{
    assertReadEnabled();
    return m_liang;
}

void CVxAcLiangZZ::SetLiangId(const AcDbObjectId& beam)
{
    assertWriteEnabled();
    m_liang = beam;
}

int CVxAcLiangZZ::GetKuaCount() const
{
    assertReadEnabled();
    return m_kua.length();
}

// The pointer leads into the list itself. Do not keep it across AddKua, RemoveAllKua or
// dwgInFields, which may move or discard the spans.
CVxAcLiangKua* CVxAcLiangZZ::GetKua(int index)
{
    assertReadEnabled();
    return (index >= 0 && index < m_kua.length()) ? &m_kua[index] : nullptr;
}

const CVxAcLiangKua* CVxAcLiangZZ::GetKua(int index) const
{
    assertReadEnabled();
    return (index >= 0 && index < m_kua.length()) ? &m_kua[index] : nullptr;
}

void CVxAcLiangZZ::AddKua(const CVxAcLiangKua& span)
{
    assertWriteEnabled();
    m_kua.append(span);
}

void CVxAcLiangZZ::RemoveAllKua()
{
    assertWriteEnabled();
    m_kua.removeAll();
}

int CVxAcLiangZZ::GetClickedKua(const AcGePoint3d& pt, int& index) const
{
    assertReadEnabled();
    int best = -1;
    // Starting at infinity lets the first span with a finite distance win, and the strict
    // comparison keeps the earlier one on a tie: distances 5, 2, 2 give index 1.
    double bestDist = std::numeric_limits<double>::infinity();
    for (int i = 0; i < m_kua.length(); ++i) {
        const double d = m_kua[i].GetBorder().GetClosestDist(pt, 0);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    // The caller's index is left untouched in this case.
    if (best < 0)
        return 0;
    index = best;
    return 1;
}

void CVxAcLiangZZ::ClearKuaSelected()
{
    assertWriteEnabled();
    for (auto& k : m_kua)
        k.SetSelected(0);
}

Acad::ErrorStatus CVxAcLiangZZ::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // An empty frame has no extents; the inherited GetLabelPoint then answers with the origin.
    if (m_kua.isEmpty())
        return Acad::eNotApplicable;
    AcDbExtents e;
    for (const auto& k : m_kua)
        e.addExt(k.GetBorder().GetGeomExtents());
    extents = e;
    return Acad::eOk;
}

Acad::ErrorStatus CVxAcLiangZZ::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcEntity::transformBy(xform);
    for (auto& k : m_kua) {
        // GetBorder gives read-only access, so the border is copied, moved and put back. The
        // span's selected flag is not affected.
        CGeBorder b = k.GetBorder();
        b.TransformBy(xform);
        k.SetBorder(b);
    }
    return Acad::eOk;
}

void CVxAcLiangZZ::worldDraw(AcGiWorldDraw& draw) const
{
    for (const auto& k : m_kua)
        vxacent::DrawBorder(draw, k.GetBorder());
    CVxAcEntity::worldDraw(draw);
}

void CVxAcLiangZZ::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcEntity::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcLiangZZ");
    f.writeId("liang", m_liang);
    nlohmann::json spans = nlohmann::json::array();
    for (const auto& k : m_kua) {
        nlohmann::json j;
        // This filer writes into j, so the span's fields must be in place before push_back copies
        // j into the list.
        AcDbJsonOutFiler kf(j);
        vxacent::WriteBorder(kf, "border", k.GetBorder());
        kf.writeInt("selected", k.IsSelected());
        spans.push_back(j);
    }
    f.writeJson("kua", spans);
}

void CVxAcLiangZZ::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcEntity::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcLiangZZ");
    m_liang = f.readId("liang");
    const nlohmann::json& spans = f.readJson("kua");
    if (!spans.is_array())
        f.fail("kua", "expected a list of spans");
    // The spans are gathered in a local list and replace m_kua only after the last one has been
    // read.
    AcArray<CVxAcLiangKua> loaded;
    for (size_t i = 0; i < spans.size(); ++i) {
        // Each span gets its own filer whose place ends in its index, \"/2\" for the third, so
        // that a bad value can be traced to its span.
        const AcDbJsonInFiler kf(spans[i], f.database(), f.placeOf("kua") + "/" + std::to_string(i));
        CVxAcLiangKua k(vxacent::ReadBorder(kf, "border"));
        k.SetSelected(kf.readInt32("selected", 0));
        loaded.append(k);
    }
    m_kua = loaded;
}
