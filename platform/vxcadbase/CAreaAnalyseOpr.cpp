#include "CAreaAnalyseOpr.h"

#include "GePrecision.h"
#include "GeFaceBuilder.h"
#include "GeLocalFrame.h"
#include "GeNoder.h"
#include "GePlanarGraph.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

using namespace vxgeo;

namespace {

struct RingPiece {
    GeCurve curve;
    int source;
};

// Joins consecutive pieces that lie on the same input border, around the
// ring, where the node between them lies on the joined border (within a
// hair): a node that snapping pulled off the border stays, so the ring keeps
// the geometry of the arrangement. Arcs join while their total sweep stays
// below a full turn; a ring keeps at least two borders.
void JoinPieces(std::vector<RingPiece>& ring)
{
    const size_t n = ring.size();
    if (n < 3)
        return;
    // Nothing to join unless two neighbours lie on one input border.
    bool neighbours = false;
    for (size_t i = 0; i < n && !neighbours; ++i)
        neighbours = ring[i].source == ring[(i + 1) % n].source;
    if (!neighbours)
        return;
    // Start at a change of source, so that no run wraps around.
    size_t start = n;
    for (size_t i = 0; i < n; ++i)
        if (ring[i].source != ring[(i + n - 1) % n].source) {
            start = i;
            break;
        }
    if (start == n)
        return;
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(start), ring.end());
    // Joined in place: the pieces kept are never more than those read. Each
    // run of one source keeps a piece, and the first and the last piece lie
    // on different sources, so at least two are kept.
    size_t kept = 0;
    for (size_t r = 0; r < n; ++r) {
        const RingPiece& p = ring[r];
        if (kept > 0 && ring[kept - 1].source == p.source && ring[kept - 1].curve.arc == p.curve.arc) {
            RingPiece& q = ring[kept - 1];
            GeCurve joined;
            bool ok = false;
            if (!p.curve.arc) {
                joined = GeCurve(q.curve.p0, p.curve.p1, 0.0);
                ok = true;
            } else {
                const double sweep = q.curve.sweep + p.curve.sweep;
                if (std::fabs(sweep) < 2.0 * M_PI - GePrecision::kArcMergeSlack && (q.curve.sweep > 0) == (p.curve.sweep > 0)) {
                    joined = GeCurve(q.curve.p0, p.curve.p1, std::tan(sweep / 4.0));
                    ok = joined.arc;
                }
            }
            const double hair = GePrecision::kRelLength * std::max(1.0, joined.Length());
            if (ok && joined.Distance(p.curve.p0) <= hair) {
                q.curve = joined;
                continue;
            }
        }
        if (kept != r)
            ring[kept] = p;
        ++kept;
    }
    ring.resize(kept);
}

// The rings of the faces in drawing coordinates: the pieces under a cycle's
// half-edges, joined where they lie on one input border, starting at the
// lowest-left vertex, each border carrying its input's attributes. The
// buffer of pieces is reused from ring to ring.
class RingMaker {
public:
    RingMaker(const GePlanarGraph& graph, const GeLocalFrame& frame, const CArray<CGeBorder>& input,
              const std::vector<int>& inputOfCurve, bool joinPieces)
        : m_graph(graph), m_frame(frame), m_input(input), m_inputOfCurve(inputOfCurve), m_joinPieces(joinPieces)
    {
    }

    CGeArea Make(const GePlanarGraph::HalfEdgeList& halfEdges)
    {
        m_pieces.clear();
        for (int h : halfEdges)
            m_pieces.push_back({m_graph.HalfCurve(h), m_inputOfCurve[static_cast<size_t>(m_graph.Source(h))]});
        if (m_joinPieces)
            JoinPieces(m_pieces);
        StartAtLowestLeft(m_pieces);
        // Each border a copy of its input, laid on its piece.
        CArray<CGeBorder> borders;
        borders.Reserve(static_cast<INT_PTR>(m_pieces.size()));
        for (const RingPiece& p : m_pieces)
            m_frame.PlaceGlobal(borders[borders.Add(m_input[p.source])], p.curve);
        return CGeArea(std::move(borders));
    }

private:
    const GePlanarGraph& m_graph;
    const GeLocalFrame& m_frame;
    const CArray<CGeBorder>& m_input;
    const std::vector<int>& m_inputOfCurve;
    const bool m_joinPieces;
    std::vector<RingPiece> m_pieces;
};

} // namespace

struct CAreaAnalyseOpr::Impl {
    std::optional<GeLocalFrame> frame;
    std::unique_ptr<GePlanarGraph> graph;
    std::unique_ptr<GeFaceBuilder> faces;
    // The results in drawing coordinates, faces sorted by their lowest-left
    // vertex; slotOfFace maps a face of the builder to its place (-1 when
    // its ring came out degenerate).
    std::vector<CGeArea> rings;
    std::vector<CGeAreaArray> islands;
    std::vector<int> slotOfFace;
};

CAreaAnalyseOpr::CAreaAnalyseOpr(double tol) : m_impl(std::make_unique<Impl>()) { SetTol(tol); }

CAreaAnalyseOpr::~CAreaAnalyseOpr() = default;

void CAreaAnalyseOpr::SetTol(double tol) { m_tol = tol >= GePrecision::kMinTol ? tol : GePrecision::kMinTol; }

void CAreaAnalyseOpr::SetBodies(const CArray<CGeArea>& bodies)
{
    m_bodies = bodies;
    m_bodyIndex = std::make_unique<CBoundIntersect>();
    for (INT_PTR i = 0; i < m_bodies.GetSize(); ++i) {
        const AcDbExtents e = m_bodies[i].GetGeomExtents(GePrecision::kExactTol);
        m_bodyIndex->AddRegion(i, e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
    }
}

int CAreaAnalyseOpr::Build(const CArray<CGeBorder>& borders)
{
    m_impl = std::make_unique<Impl>();
    m_report = Report();
    m_report.inputCount = static_cast<int>(borders.GetSize());
    try {
        Impl& im = *m_impl;
        im.frame.emplace(borders);
        const GeLocalFrame& frame = *im.frame;
        m_report.rejectedCount = frame.RejectedCount();
        m_report.nullCount = frame.NullCount();
        m_report.message = frame.Describe();

        std::vector<GeCurve> curves;
        std::vector<int> inputOfCurve; // curve index -> input index
        curves.reserve(static_cast<size_t>(borders.GetSize()));
        inputOfCurve.reserve(static_cast<size_t>(borders.GetSize()));
        for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i) {
            if (frame.GetScreen(i) != GeLocalFrame::Screen::kUsable)
                continue;
            curves.push_back(frame.LocalCurve(borders[i]));
            inputOfCurve.push_back(i);
        }

        GeNoder::Options opt;
        opt.tol = m_tol;
        GeNoder noder(opt);
        noder.Node(curves);
        m_report.nodingConverged = noder.IsConverged();
        if (!m_report.nodingConverged) {
            if (!m_report.message.empty())
                m_report.message += "; ";
            m_report.message += "the noding was still changing after " + std::to_string(noder.GetPassCount()) +
                                " passes: regions may be missing or wrong";
        }

        // Open ends: nodes that only one edge reaches.
        std::vector<int> degree(noder.GetNodes().size(), 0);
        for (const GeNodedEdge& e : noder.GetEdges()) {
            ++degree[static_cast<size_t>(e.from)];
            ++degree[static_cast<size_t>(e.to)];
        }
        for (size_t v = 0; v < degree.size(); ++v)
            if (degree[v] == 1)
                m_report.openEnds.append(frame.ToGlobal(noder.GetNodes()[v], 0.0));

        im.graph = std::make_unique<GePlanarGraph>(noder.GetNodes(), noder.GetEdges());
        m_report.prunedEdges = im.graph->PruneBridges();
        im.graph->TraceCycles();
        im.faces = std::make_unique<GeFaceBuilder>(*im.graph);
        m_report.componentCount = im.graph->ComponentCount();

        // Rings in drawing coordinates, in an order that does not depend on
        // the input: by the lowest-left vertex, then by area.
        const auto& faces = im.faces->GetFaces();
        struct FaceKey {
            AcGePoint2d low; // lowest-left vertex
            double area;
            int face;
        };
        std::vector<FaceKey> order(faces.size());
        for (size_t f = 0; f < faces.size(); ++f) {
            const auto& hs = faces[f].shell->halfEdges;
            AcGePoint2d k = im.graph->Node(im.graph->Origin(hs.front()));
            for (int h : hs)
                if (LexLess(im.graph->Node(im.graph->Origin(h)), k))
                    k = im.graph->Node(im.graph->Origin(h));
            order[f] = {k, faces[f].area, static_cast<int>(f)};
        }
        std::sort(order.begin(), order.end(), [](const FaceKey& a, const FaceKey& b) {
            if (LexLess(a.low, b.low))
                return true;
            if (LexLess(b.low, a.low))
                return false;
            return a.area < b.area;
        });
        RingMaker rings(*im.graph, frame, borders, inputOfCurve, m_joinPieces);
        im.slotOfFace.assign(faces.size(), -1);
        im.rings.reserve(faces.size());
        im.islands.reserve(faces.size());
        for (const FaceKey& key : order) {
            const int f = key.face;
            const auto& face = faces[static_cast<size_t>(f)];
            CGeArea ring = rings.Make(face.shell->halfEdges);
            // A safety net for garbage input: a ring that did not come out
            // as a proper counter-clockwise loop, or not simple (features
            // below the tolerance snapped into a crossing), is not returned.
            if (ring.GetCount() < 2 || !(ring.GetSignedArea() > 0.0) || !ring.CheckLegal(m_tol)) {
                ++m_report.droppedFaces;
                continue;
            }
            CGeAreaArray holes;
            for (const auto& p : face.pinched) {
                CGeArea h = rings.Make(p.halfEdges);
                if (h.GetCount() >= 2 && h.GetSignedArea() < 0.0)
                    holes.Add(h);
            }
            for (int comp : face.islands)
                for (const auto& lobe : im.faces->OuterRings(comp)) {
                    CGeArea h = rings.Make(lobe.halfEdges);
                    if (h.GetCount() >= 2 && h.GetSignedArea() < 0.0)
                        holes.Add(h);
                }
            im.slotOfFace[static_cast<size_t>(f)] = static_cast<int>(im.rings.size());
            im.rings.push_back(std::move(ring));
            im.islands.push_back(std::move(holes));
        }
        m_report.faceCount = static_cast<int>(im.rings.size());
        return 1;
    } catch (const std::exception& e) {
        m_impl = std::make_unique<Impl>();
        m_report.message = std::string("region analysis failed: ") + e.what();
        return 0;
    }
}

int CAreaAnalyseOpr::GetAreaCount() const { return static_cast<int>(m_impl->rings.size()); }

int CAreaAnalyseOpr::GetAreas(CArray<CGeArea>& areas) const&
{
    for (const CGeArea& a : m_impl->rings)
        areas.Add(a);
    return GetAreaCount();
}

int CAreaAnalyseOpr::GetAreas(CArray<CGeArea>& areas) &&
{
    Impl& im = *m_impl;
    const int count = static_cast<int>(im.rings.size());
    const INT_PTR first = areas.GetSize();
    areas.SetSize(first + count);
    for (int i = 0; i < count; ++i)
        areas[first + i] = std::move(im.rings[static_cast<size_t>(i)]);
    // Nothing is left to answer from: no areas, no faces to locate in.
    m_impl = std::make_unique<Impl>();
    return count;
}

int CAreaAnalyseOpr::GetAreas(CArray<CGeArea>& areas, CArray<CGeAreaArray>& islands) const
{
    for (size_t i = 0; i < m_impl->rings.size(); ++i) {
        areas.Add(m_impl->rings[i]);
        islands.Add(m_impl->islands[i]);
    }
    return GetAreaCount();
}

int CAreaAnalyseOpr::GetBoundArea(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands) const
{
    const Impl& im = *m_impl;
    if (!im.faces || !std::isfinite(pt.x) || !std::isfinite(pt.y))
        return 0;
    if (m_bodyIndex) {
        std::vector<std::int64_t> cand;
        m_bodyIndex->QueryPoint(pt.x, pt.y, cand);
        for (std::int64_t i : cand)
            if (m_bodies[i].IsPtIn(pt, GePrecision::kExactTol))
                return 0;
    }
    const AcGePoint2d p = im.frame->ToLocal(pt);
    if (im.faces->IsNearEdge(p, m_tol))
        return 0;
    const int f = im.faces->Locate(p);
    if (f < 0 || im.slotOfFace[static_cast<size_t>(f)] < 0)
        return 0;
    const int slot = im.slotOfFace[static_cast<size_t>(f)];
    outer = im.rings[static_cast<size_t>(slot)];
    islands.Append(im.islands[static_cast<size_t>(slot)]);
    return 1;
}

int CAreaAnalyseOpr::AnalyseAreas(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, double tol)
{
    CAreaAnalyseOpr opr(tol);
    if (!opr.Build(borders))
        return 0;
    std::move(opr).GetAreas(areas);
    return 1;
}

int CAreaAnalyseOpr::GetBoundAreaUnBreak(const AcGePoint3d& pt, const CArray<CGeBorder>& borders, CGeArea& outer,
                                         CArray<CGeArea>& islands, double tol)
{
    CAreaAnalyseOpr opr(tol);
    if (!opr.Build(borders))
        return 0;
    return opr.GetBoundArea(pt, outer, islands);
}
