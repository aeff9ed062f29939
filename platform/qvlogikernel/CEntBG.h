// The elevation description of one entity (a host, a slab or a finish): its
// bottom surface and its top surface, each a plane given by three points
// whose z are elevations in millimetres above the base of the entity's
// storey. A level surface is a plane of equal z; a line entity whose ends
// differ is a plane rising along the line and level across it; a sloped
// slab or area finish is its three-point plane.
//
// A CEntBG is a value made by BGOpr from the entity, its component, its
// storey and its host at one moment; it does not follow later edits of the
// drawing, and SetBG changes only this object (CAreaEntBG writes a plane
// back to its area finish). Copies are independent.
//
// Reference mode: BGREF_FLOOR (0) gives and takes elevations above the
// storey's base, as stored; BGREF_PROJECT (1) gives and takes project
// elevations (the storey's base added).
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePlane.h"
#include "acge/AcGePoint3d.h"

class CEntBG {
public:
    enum BGMODE { BGMODE_DI = 1, BGMODE_DING = 2 };
    enum BGREFMODE { BGREF_FLOOR = 0, BGREF_PROJECT = 1 };

    // An entity without surfaces yet. ownMode is the elevation the entity
    // itself keeps (GetBGMode); floorBase the project elevation of its
    // storey's base.
    CEntBG(const AcDbObjectId& id, BGMODE ownMode, double floorBase);
    virtual ~CEntBG() = default;
    CEntBG(const CEntBG&) = default;
    CEntBG& operator=(const CEntBG&) = default;

    const AcDbObjectId& GetId() const { return m_id; }
    // The elevation the entity keeps as its own plane: the top (2) for a
    // slab, 1 for every other entity.
    int GetBGMode() const { return m_ownMode; }
    // Every description is made relative to the storey (BGREF_FLOOR).
    int GetBGRefMode() const { return BGREF_FLOOR; }
    double GetFloorBase() const { return m_floorBase; }
    // Whether the surface of mode (1 bottom, 2 top) is known.
    bool HasBG(int mode) const;

    // The bottom or top elevation straight above or below pt (its x and y).
    // 1 and v when the surface is known and not vertical; else 0 with v
    // untouched.
    int GetDiBGAtPoint(const AcGePoint3d& pt, double& v, BGREFMODE ref = BGREF_FLOOR) const;
    int GetDingBGAtPoint(const AcGePoint3d& pt, double& v, BGREFMODE ref = BGREF_FLOOR) const;
    int GetBGAtPoint(int mode, const AcGePoint3d& pt, double& v, BGREFMODE ref = BGREF_FLOOR) const;

    // The three points of the surface of mode, replacing pts, and lean 1
    // when they are not at one height. 1, or 0 with both untouched when the
    // surface is not known (or mode is neither 1 nor 2).
    int GetBG(int& lean, AcArray<AcGePoint3d>& pts, BGMODE mode, BGREFMODE ref = BGREF_FLOOR) const;
    // Sets the surface of mode from three points, with the caller's lean
    // flag. 0 (nothing changed) for another mode, or points that give no
    // plane over the XY plane: collinear points at different heights, or a
    // vertical plane. Collinear points at one height give a level surface.
    virtual int SetBG(int lean, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, BGMODE mode,
                      BGREFMODE ref = BGREF_FLOOR);

    // The surfaces as planes (a level surface of collinear points becomes
    // the horizontal plane at its height). 1 / 0 as GetBG.
    int GetDiPlane(AcGePlane& plane, BGREFMODE ref = BGREF_FLOOR) const;
    int GetDingPlane(AcGePlane& plane, BGREFMODE ref = BGREF_FLOOR) const;

    // The points in plan where the entity stands (a line's ends, an
    // outline's vertices), set by BGOpr.
    void SetFootprint(const AcArray<AcGePoint3d>& pts) { m_footprint = pts; }
    const AcArray<AcGePoint3d>& GetFootprint() const { return m_footprint; }
    // The lowest bottom and the highest top over the footprint (or over the
    // surfaces' own points when there is no footprint). 1 when both
    // surfaces are known, else 0 with both untouched.
    int GetBGRange(double& bottom, double& top, BGREFMODE ref = BGREF_FLOOR) const;

protected:
    struct Surface {
        bool known = false;
        AcGePoint3d pts[3];
        int lean = 0;
    };
    // Index 0 bottom, 1 top; null for another mode.
    const Surface* SurfaceOf(int mode) const;
    Surface* SurfaceOf(int mode) { return const_cast<Surface*>(static_cast<const CEntBG*>(this)->SurfaceOf(mode)); }
    // Elevation of a surface above (x, y); false when it has none there.
    static bool ElevationAt(const Surface& s, double x, double y, double& z);
    static bool IsUsable(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    double Offset(BGREFMODE ref) const { return ref == BGREF_PROJECT ? m_floorBase : 0.0; }

    AcDbObjectId m_id;
    int m_ownMode = BGMODE_DI;
    double m_floorBase = 0.0;
    Surface m_surfaces[2];
    AcArray<AcGePoint3d> m_footprint;
};
