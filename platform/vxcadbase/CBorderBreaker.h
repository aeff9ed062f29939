// Tolerance correction and splitting of border lists.
//
// - CorrectTol: snaps the ends of the collected borders that lie within the
//   tolerance of another border's body (the end moves onto that body), or
//   of another end (the two meet where the borders, extended, cross; when
//   they do not cross there, half way). It gives back the same number of
//   borders in the same order, each with its own attach object and tags; a
//   border whose ends fall together comes back null, a border that cannot
//   be used (coordinates not finite) comes back unchanged.
// - SplitByIntersectPt: splits every border at its crossings with the
//   others and at the ends of others lying on it within the tolerance. The
//   pieces come in input order, each border's pieces in order along it; they
//   keep the border's direction, attach object and tags, and their ends are
//   snapped onto the common nodes. Null and unusable borders give no piece
//   (counted in GetSkippedCount).
//
// Both work in coordinates relative to a local origin, so plans far from
// the drawing origin behave as plans near it. The breaker owns a copy of the
// borders collected with AppendToCorrect.
#pragma once

#include "GePrecision.h"
#include "CGeBorder.h"

class CBorderBreaker {
public:
    static constexpr double kDefaultTol = GePrecision::kPointTol;

    CBorderBreaker() = default;
    explicit CBorderBreaker(double tol) { SetTol(tol); }
    virtual ~CBorderBreaker() = default;

    // Tolerance in drawing units (at least 1e-9).
    void SetTol(double tol) { m_tol = tol >= GePrecision::kMinTol ? tol : GePrecision::kMinTol; }
    double GetTol() const { return m_tol; }

    // Collects borders (appended after those collected before).
    void AppendToCorrect(const CArray<CGeBorder>& borders) { m_borders.Append(borders); }
    void AppendToCorrect(const CGeBorder& border) { m_borders.Add(border); }
    int GetCount() const { return static_cast<int>(m_borders.GetSize()); }
    void RemoveAll() { m_borders.RemoveAll(); }

    // The collected borders with their ends snapped; out is replaced.
    // Returns the number given back (the number collected).
    int CorrectTol(CArray<CGeBorder>& out) const;

    // Pieces of the borders given (out is replaced). flag 0: every piece;
    // flag 1: pieces coinciding with a piece of an earlier border within the
    // tolerance are dropped (the first input keeps the stretch). Returns
    // the number of pieces.
    int SplitByIntersectPt(const CArray<CGeBorder>& borders, CArray<CGeBorder>& out, int flag = 0);
    // The same on the collected borders.
    int SplitByIntersectPt(CArray<CGeBorder>& out, int flag = 0) { return SplitByIntersectPt(m_borders, out, flag); }

    // Borders the last split could not use (not finite, or null).
    int GetSkippedCount() const { return m_skipped; }
    // False when the last split was still changing when its passes ran out.
    bool IsConverged() const { return m_converged; }

private:
    double m_tol = kDefaultTol;
    CArray<CGeBorder> m_borders;
    int m_skipped = 0;
    bool m_converged = true;
};
