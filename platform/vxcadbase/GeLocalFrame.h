// Local coordinates for the region finder and the breakers.
//
// Plans lie far from the drawing origin (10^6 to 10^7 mm) and cross
// products of such coordinates lose most of their digits. The frame takes
// the centre of the borders' common box as its origin; all topology is
// computed on coordinates relative to it, and results are moved back.
//
// It also screens the input: a border with a coordinate or bulge that is
// not finite, or that lies beyond the range the geometry serves
// (GePrecision::kMaxCoord, 1000 km), an arc reaching beyond it or with its
// centre beyond it, is rejected; a border not longer than
// GePrecision::kExactTol is null. Both are counted, never passed on.
#pragma once

#include "GePrecision.h"
#include "CGeBorder.h"
#include "GeCurve.h"

#include <string>
#include <vector>

namespace vxgeo {

class GeLocalFrame {
public:
    static constexpr double kMaxCoord = GePrecision::kMaxCoord;
    static constexpr double kMaxBulge = GePrecision::kMaxBulge;
    static constexpr double kNullLength = GePrecision::kExactTol;

    enum class Screen { kUsable, kRejected, kNull };

    // Screens the borders and chooses the origin from the usable ones.
    explicit GeLocalFrame(const CArray<CGeBorder>& borders);

    Screen GetScreen(int i) const { return m_screen[static_cast<size_t>(i)]; }
    int RejectedCount() const { return m_rejected; }
    int NullCount() const { return m_null; }
    // Text for the caller's log; empty when every border was usable.
    std::string Describe() const;

    const AcGePoint2d& Origin() const { return m_origin; }
    AcGePoint2d ToLocal(const AcGePoint3d& p) const { return AcGePoint2d(p.x - m_origin.x, p.y - m_origin.y); }
    AcGePoint2d ToLocal(const AcGePoint2d& p) const { return AcGePoint2d(p.x - m_origin.x, p.y - m_origin.y); }
    AcGePoint3d ToGlobal(const AcGePoint2d& p, double z) const
    {
        return AcGePoint3d(p.x + m_origin.x, p.y + m_origin.y, z);
    }
    GeCurve LocalCurve(const CGeBorder& b) const;
    // A border on the local curve, back in drawing coordinates, with the
    // attach object and tags of src and src's elevation.
    CGeBorder GlobalBorder(const GeCurve& c, const CGeBorder& src) const;
    // Lays b on the local curve, back in drawing coordinates at b's own
    // elevation; its attach object and tags stay.
    void PlaceGlobal(CGeBorder& b, const GeCurve& c) const;

    static Screen ScreenBorder(const CGeBorder& b);

private:
    // ScreenBorder, giving the border's curve in c when it gets that far
    // (always for a usable or null border).
    static Screen ScreenCurve(const CGeBorder& b, GeCurve& c);

    std::vector<Screen> m_screen;
    int m_rejected = 0;
    int m_null = 0;
    AcGePoint2d m_origin;
};

} // namespace vxgeo
