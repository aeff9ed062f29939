#include "CUnionLine.h"

#include "CGjSelInfo.h"

#include "vxbaseclass/CBoundIntersect.h"

#include <algorithm>
#include <numeric>

namespace GJCls {

namespace {

// Disjoint sets of record indexes; the root of a set is its lowest index.
class CIndexSets {
public:
    explicit CIndexSets(size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), size_t{0}); }
    size_t Find(size_t i)
    {
        while (m_parent[i] != i) {
            m_parent[i] = m_parent[m_parent[i]];
            i = m_parent[i];
        }
        return i;
    }
    void Unite(size_t a, size_t b)
    {
        a = Find(a);
        b = Find(b);
        if (a != b)
            m_parent[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<size_t> m_parent;
};

} // namespace

CUnionLine::~CUnionLine() = default;

int CUnionLine::CreateLineInfo(const AcDbObjectId& /*id*/, CUnionLineInfo*& info)
{
    info = new CUnionLineInfo();
    return 1;
}

int CUnionLine::Init(const AcDbObjectIdArray& ids)
{
    m_lines.clear();
    for (const AcDbObjectId& id : ids) {
        CUnionLineInfo* made = nullptr;
        if (CreateLineInfo(id, made) != 1 || !made) {
            delete made;
            continue;
        }
        std::unique_ptr<CUnionLineInfo> info(made);
        if (info->Read(id) == 1)
            m_lines.push_back(std::move(info));
    }
    return m_lines.empty() ? 0 : 1;
}

int CUnionLine::DoUnion(double tol)
{
    if (m_lines.empty())
        return 0;
    // Candidate pairs by box overlap, then the records' own rule.
    CBoundIntersect boxes;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const AcGeLineSeg2d& s = m_lines[i]->GetSegment();
        const AcGePoint2d a = s.startPoint(), b = s.endPoint();
        boxes.Add(static_cast<std::int64_t>(i), std::min(a.x, b.x) - tol, std::min(a.y, b.y) - tol,
                  std::max(a.x, b.x) + tol, std::max(a.y, b.y) + tol);
    }
    std::vector<CBoundIntersect::_boundInItem> items;
    boxes.GetInBound(items);
    CIndexSets sets(m_lines.size());
    for (const auto& item : items) {
        const size_t i = static_cast<size_t>(item.key);
        for (std::int64_t k : item.inKeys) {
            const size_t j = static_cast<size_t>(k);
            if (j > i && m_lines[i]->CanUnionWith(*m_lines[j], tol))
                sets.Unite(i, j);
        }
    }
    // Each run is taken into its lowest record, the members in Init order.
    std::vector<std::unique_ptr<CUnionLineInfo>> runs;
    std::vector<size_t> runOf(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const size_t root = sets.Find(i);
        if (root == i) {
            runOf[i] = runs.size();
            runs.push_back(std::move(m_lines[i]));
        } else {
            runs[runOf[root]]->UnionImp(*m_lines[i]);
        }
    }
    m_lines = std::move(runs);
    return 1;
}

int CUnionLine::GetUnionGjInfo(CArray<CGjSelInfo*>& infos) const
{
    int added = 0;
    for (const auto& run : m_lines) {
        auto info = std::make_unique<CGjSelInfo>();
        info->SetObjId(run->GetId());
        info->SetComId(run->GetComId());
        info->SetObjIds(run->GetIds());
        infos.Add(info.get());
        info.release();
        ++added;
    }
    return added;
}

} // namespace GJCls
