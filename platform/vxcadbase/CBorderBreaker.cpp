/*
 * Snaps or splits lists of borders: the usable ones go to the noder as curves near a local origin,
 * and its result is mapped back to drawing coordinates. Both methods keep inputOf, which leads
 * from a curve's index back to its input border. CorrectTol moves each border's ends to first-pass
 * nodes and splits nothing, while SplitByIntersectPt turns the noded edges into new borders. The
 * split also records the skip count and convergence flag that the getters report, so they describe
 * the latest split.
 */
#include "CBorderBreaker.h"

#include "GeLocalFrame.h"
#include "GeNoder.h"

#include <algorithm>
#include <vector>

using namespace vxgeo;

int CBorderBreaker::CorrectTol(CArray<CGeBorder>& out) const
{
    const GeLocalFrame frame(m_borders);
    std::vector<GeCurve> curves;
    std::vector<int> inputOf;
    for (int i = 0; i < GetCount(); ++i)
        if (frame.GetScreen(i) == GeLocalFrame::Screen::kUsable) {
            curves.push_back(frame.LocalCurve(m_borders[i]));
            inputOf.push_back(i);
        }
    GeNoder::Options opt;
    opt.tol = m_tol;
    // Crossings of two borders extended across a gap place the corner;
    // nothing is split here.
    opt.crossings = true;
    opt.dedupe = false;
    // One pass is enough, since only the first-pass nodes are read below.
    opt.maxPasses = 1;
    GeNoder noder(opt);
    noder.Node(curves);
    const auto& nodes = noder.GetFirstPassNodes();

    // Starting from a full copy leaves the borders that were not noded in place and unchanged.
    // With input 1 of three unusable, inputOf is {0, 2}, so curve 1 updates result[2].
    CArray<CGeBorder> result(m_borders);
    for (size_t k = 0; k < inputOf.size(); ++k) {
        CGeBorder& b = result[inputOf[k]];
        const AcGePoint2d& p = nodes[static_cast<size_t>(noder.BeginNode(static_cast<int>(k)))];
        const AcGePoint2d& q = nodes[static_cast<size_t>(noder.EndNode(static_cast<int>(k)))];
        // Geometry only: the bulge (the arc's sweep) stays, so do the
        // attach object and the tags.
        b.Set(frame.ToGlobal(p, b.GetBeginPt().z), frame.ToGlobal(q, b.GetEndPt().z), b.GetBulge());
    }
    out = result;
    return static_cast<int>(out.GetSize());
}

int CBorderBreaker::SplitByIntersectPt(const CArray<CGeBorder>& borders, CArray<CGeBorder>& out, int flag)
{
    const CArray<CGeBorder> input(borders); // out may be the same array
    const GeLocalFrame frame(input);
    m_skipped = frame.RejectedCount() + frame.NullCount();
    std::vector<GeCurve> curves;
    std::vector<int> inputOf;
    for (int i = 0; i < static_cast<int>(input.GetSize()); ++i)
        if (frame.GetScreen(i) == GeLocalFrame::Screen::kUsable) {
            curves.push_back(frame.LocalCurve(input[i]));
            inputOf.push_back(i);
        }
    GeNoder::Options opt;
    opt.tol = m_tol;
    opt.dedupe = flag == 1;
    opt.maxPasses = 2;
    GeNoder noder(opt);
    noder.Node(curves);
    m_converged = noder.IsConverged();

    std::vector<GeNodedEdge> edges = noder.GetEdges();
    std::stable_sort(edges.begin(), edges.end(), [](const GeNodedEdge& a, const GeNodedEdge& b) {
        // Input order first, then position along the border: edges (1, 0.0), (0, 0.5), (0, 0.0)
        // come out as (0, 0.0), (0, 0.5), (1, 0.0).
        if (a.source != b.source)
            return a.source < b.source;
        return a.t0 < b.t0;
    });
    out.RemoveAll();
    for (const GeNodedEdge& e : edges) {
        const CGeBorder& src = input[inputOf[static_cast<size_t>(e.source)]];
        CGeBorder piece = frame.GlobalBorder(e.curve, src);
        // Pieces of a border keep its elevation along it.
        const double z0 = src.GetBeginPt().z, z1 = src.GetEndPt().z;
        AcGePoint3d p = piece.GetBeginPt(), q = piece.GetEndPt();
        // Linear in the edge's parameters: with z0 = 0 and z1 = 10, the piece from 0.25 to 0.5
        // runs from 2.5 to 5.
        p.z = z0 + (z1 - z0) * e.t0;
        q.z = z0 + (z1 - z0) * e.t1;
        piece.Set(p, q, piece.GetBulge());
        out.Add(piece);
    }
    return static_cast<int>(out.GetSize());
}
