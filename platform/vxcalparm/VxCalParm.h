// The suite's calculation-parameter library: what the quantity side computes
// its quantities from, one object per finish.
//
// The property transports of a module make these objects with new and hand
// them to the kernel's data-transport manager; whoever receives one owns it
// and deletes it through the virtual destructor. The objects are plain
// values: fields are public and a builder assigns them directly; the
// setters of CVxEntParm exist because the quantity side's readers expect
// them. Lengths and elevations are drawing units (millimetres) above the
// base of the finish's storey; angles are radians.
//
// An object owns everything it holds (outlines, borders, sub-parameters);
// none is copyable, since the outlines are database objects.
#pragma once

#include "acdb/AcDbHandle.h"
#include "acdb/AcDbPolyline.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "mfc/CString.h"
#include "vxcadbase/CGeBorder.h"

#include <memory>
#include <vector>

// Component id, type and handle of the finish, its extreme elevations and
// the outlines to deduct from it (holes).
class CVxEntParm {
public:
    CVxEntParm() = default;
    virtual ~CVxEntParm();
    CVxEntParm(const CVxEntParm&) = delete;
    CVxEntParm& operator=(const CVxEntParm&) = delete;

    void SetComId(int comId) { m_comId = comId; }
    void SetComtype(int comType) { m_comType = comType; }
    void SetHandle(const AcDbHandle& handle) { m_handle = handle; }
    void SetBGHighMost(double v) { m_bgHighMost = v; }
    void SetBGLowMost(double v) { m_bgLowMost = v; }
    // One deduction outline per call, copied.
    void AppendBD(const AcDbPolyline& outline);

    int GetComId() const { return m_comId; }
    int GetComtype() const { return m_comType; }
    const AcDbHandle& GetHandle() const { return m_handle; }
    double GetBGHighMost() const { return m_bgHighMost; }
    double GetBGLowMost() const { return m_bgLowMost; }
    int GetBDCount() const { return static_cast<int>(m_deductions.size()); }
    const AcDbPolyline& GetBDAt(int index) const { return *m_deductions.at(static_cast<size_t>(index)); }

private:
    int m_comId = -1;
    int m_comType = 0;
    AcDbHandle m_handle;
    double m_bgHighMost = 0.0;
    double m_bgLowMost = 0.0;
    std::vector<std::unique_ptr<AcDbPolyline>> m_deductions;
};

class CLineEntParm : public CVxEntParm {};

// A finish along one segment: its elevation block, its segment, the side it
// faces and the host it stands on.
class COneLineEntParm : public CLineEntParm {
public:
    // Elevation block. The two flags say whether the stored top or bottom
    // elevations are the user's own (1) or follow the component, host or
    // storey (0).
    double m_dibg = 0.0; // bottom elevation (= start bottom)
    int m_topUserSet = 0;
    int m_bottomUserSet = 0;
    double m_startDingbg = 0.0;
    double m_endDingbg = 0.0;
    double m_startDibg = 0.0;
    double m_endDibg = 0.0;

    // Segment: from start to end with the arc's bulge; free-drawn finishes
    // were laid by the user without a host face.
    AcGePoint3d m_start;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
    int m_freedomDraw = 0;

    AcGeVector3d m_vectorOut; // unit vector to the finish's outer side
    AcDbHandle m_hostHandle;  // the wall, column or beam carrying it
};

// A wall finish (also exterior finish, skirting, wainscot).
class CWallDerocateParm : public COneLineEntParm {
public:
    ~CWallDerocateParm() override;

    AcDbHandle m_attachWallDeHandle; // skirting and wainscot: their wall finish
    AcGePoint3d m_wallStart;         // the wall's axis, z at its tops
    AcGePoint3d m_wallEnd;
    int m_roomComId = -1;
    // The segments of every wall finish of the finish's room, owned.
    std::vector<CGeBorder*> m_roomBorders;
    int m_offFace = 0;        // stands off the wall's face
    AcGeVector3d m_moveVector; // outward vector times the distance off the axis or face
    int m_slanted = 0;
    AcGeVector3d m_wallDir;
    AcGeVector3d m_leanPlus; // lean of the wall's two faces
    AcGeVector3d m_leanMinus;
};

// An insulation layer: as a wall finish without room values.
class CBwcParm : public COneLineEntParm {
public:
    AcGePoint3d m_wallStart;
    AcGePoint3d m_wallEnd;
    int m_offFace = 0;
    AcGeVector3d m_moveVector;
    int m_slanted = 0;
    AcGeVector3d m_wallDir;
    AcGeVector3d m_leanPlus;
    AcGeVector3d m_leanMinus;
};

// A column finish.
class CPoleDerocateParm : public COneLineEntParm {
public:
    int m_slanted = 0;
    AcGeVector3d m_poleDir;
    CString m_topSectionSize;
    int m_roomComId = -1;
};

// A beam finish: its beam, direction, the sides it covers and the beam's
// border it was stretched along.
class CLiangDerocateParm : public COneLineEntParm {
public:
    AcGeVector3d m_dir;
    CString m_lineInfo; // the covered sides' names joined by "|"
    CGeBorder m_beamBorder;
};

// A finish over an area: its outline and its top plane (level at one
// elevation, or tilted through three points).
class CAreaEntParm : public CVxEntParm {
public:
    AcDbPolyline m_outline;
    int m_lean = 0;
    AcGePoint3d m_pt1; // plane points, tilted only
    AcGePoint3d m_pt2;
    AcGePoint3d m_pt3;
    AcGePoint3d m_zHigh; // highest and lowest point of the outline on the plane, tilted only
    AcGePoint3d m_zLow;
    double m_elevation = 0.0; // level only
    int m_roomComId = -1;
};

// A floor with one turn-up height per outline edge.
class CFloorParm : public CAreaEntParm {
public:
    std::vector<int> m_qj;
};

class CCeilingParm : public CAreaEntParm {};

// One part of a roof; turn-ups as real heights per outline edge.
class CRoofSubParm {
public:
    AcDbPolyline m_outline;
    int m_lean = 0;
    AcGePoint3d m_pt1;
    AcGePoint3d m_pt2;
    AcGePoint3d m_pt3;
    AcGePoint3d m_zHigh;
    AcGePoint3d m_zLow;
    double m_elevation = 0.0;
    int m_roomComId = -1;
    std::vector<double> m_qj;
};

class CRoofParm : public CAreaEntParm {
public:
    std::vector<std::unique_ptr<CRoofSubParm>> m_subParms;
};

// A room: the handles of its ceilings, floor and wall finishes.
class CRoomParm : public CAreaEntParm {
public:
    std::vector<AcDbHandle> m_ceilings;
    AcDbHandle m_floor;
    std::vector<AcDbHandle> m_wallDes;
};
