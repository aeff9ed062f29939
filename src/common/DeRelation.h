// Finish-to-host relations: which wall, column, opening or insulation layer
// carries each line finish.
//
// A wall finish or an insulation layer lies along the face of a host. The
// relation finds that host geometrically for a set of finish borders and
// either writes the host link into each finish (write mode) or only marks
// each border with its host and the host's surface class (tag mode). The
// concrete classes say what a finish is and how its link is stored:
// CBwcRelation (insulation layers) and CWallDeRelation (wall finishes,
// skirting and wainscot included).
//
// Tags during matching:
// - a host border: attach object the host, Tag1 the host's surface class
//   (EHostSurfaceClass; an insulation layer takes its wall's, 2 when it has
//   none, 3 when the class cannot be read), Tag2 its component type (-1
//   when it cannot be read);
// - a finish border: attach object the finish until matched, then the
//   host; Tag1 the host's surface class, or 3 when it matched nothing.
//
// Matching: candidates come from a box-overlap index (a 20 x 20 box around
// the finish border's middle against the host borders' boxes widened by
// 20), ordered by kind: insulation layers (712), then hosts of class 0, 1
// and 2 (not type 202), then type 202, then the rest; within each kind the
// hosts on the finish's own storey come first. The first candidate that is
// near wins: its middle no farther than max(dry-hang offset, 20) from the
// host border, the two parallel within 0.087 rad, the host border at least
// 10 long and, for a column, at least half as long as the finish border.
//
// Usage: construct a concrete relation on the stack, set its options and
// call one entry operation; nothing is kept between calls. The class is
// never deleted through a base pointer (no virtual destructor).
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "vxcadbase/CGeBorder.h"

#include <map>
#include <vector>

class AcDbDatabase;
class CVxAcTrimableEnt;

class CDeRelation {
public:
    // 1 = write mode, 0 = tag mode; set by every matching run.
    int writeHosts = 1;

    // ---- what the concrete relation fixes ------------------------------------

    // The operation kind of the finishes handled.
    virtual int GetOpType() const = 0;
    // Stores the finish's host link; the result is the store's.
    virtual int SetHost(const AcDbObjectId& finish, const AcDbObjectId& host, int surfaceClass) = 0;
    // The finish's host link; 0 when there is none.
    virtual int GetHost(const AcDbObjectId& finish, AcDbObjectId& host) const = 0;
    // Every candidate host of db (null: the working database), in model-
    // space order: walls and columns of types 201-204, 302-305, 307, 308,
    // and openings, each with a readable component type. hosts is replaced.
    virtual void CollectHosts(AcDbDatabase* db, AcDbObjectIdArray& hosts) const;
    // Appends the borders of one host along which a finish can lie: a wall's
    // two sides and the caps of its closed ends (1 even when none came
    // out); any other host's bound broken into borders (1 when it has a
    // bound). 0 when none could be made.
    virtual int GetHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders) const;

    // ---- entry operations ------------------------------------------------------

    // Relinks the finishes to the hosts of db (hosts on storeys not shown
    // left out unless keepHiddenHosts), in write mode. With reassignAll 0 a
    // finish still on its current host keeps it.
    void RelateDes(AcDbDatabase* db, const AcDbObjectIdArray& finishIds, int keepHiddenHosts, int reassignAll);
    // The same against the given hosts only.
    void RelateDesToHosts(AcDbDatabase* db, const AcDbObjectIdArray& finishIds, const AcDbObjectIdArray& hostIds,
                          int reassignAll);
    // Matches borders (changed in place) against the hosts of db. In tag
    // mode every border comes back in its order with the host as attach
    // object and its class in Tag1, or Tag1 3 when it matched nothing. When
    // there is no host (or no host border) at all, the borders come back
    // unchanged. In write mode borders kept on their current host are moved
    // after the others.
    void MatchWithAllHosts(AcDbDatabase* db, CArray<CGeBorder>& borders, int keepHiddenHosts, int writeHosts,
                           int reassignAll);

    // The surface class of a host by its component type; an insulation layer
    // stands for its wall (none: class 2, result 0). 0 with cls unchanged
    // when the host does not open, is not a wall, column or opening, or has
    // no component id.
    static int GetHostSurfaceClass(const AcDbObjectId& host, int& cls);

protected:
    CDeRelation() = default;
    ~CDeRelation() = default;
    CDeRelation(const CDeRelation&) = default;
    CDeRelation& operator=(const CDeRelation&) = default;

    // ---- steps -------------------------------------------------------------------

    // The finishes' borders, in order; null borders left out.
    CArray<CGeBorder> GetDeBorders(const AcDbObjectIdArray& finishIds) const;
    // The finish's base line; a dry-hung wall finish's moved back by its
    // offset onto the face it hangs from.
    static CGeBorder GetDeBorder(const AcDbObjectId& finish);
    // Host borders, setting aside, assignment, set-aside borders appended.
    void MatchBorders(CArray<CGeBorder>& finishBorders, const AcDbObjectIdArray& hostIds, int writeMode,
                      int reassignAll);
    // Write mode: the finish has a host link on its own storey and its
    // middle lies within 1.0 on a parallel border of that host.
    bool IsOnCurrentHost(const CGeBorder& finishBorder) const;
    // The tagged borders of every host, in host order.
    CArray<CGeBorder> GetAllHostBorders(const AcDbObjectIdArray& hostIds) const;
    // borders is replaced by the host's borders, tagged.
    void TagHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders) const;
    // A wall's sides, and the straight caps of its closed ends when both
    // sides exist; 1.
    static int GetTrimableHostBorders(const CVxAcTrimableEnt& wall, CArray<CGeBorder>& borders);
    // The host's bound broken into borders; the bound query's result.
    static int GetBoundHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders);
    // Pairs and writes. 0 when either array is empty (nothing changed).
    int AssignHosts(CArray<CGeBorder>& finishBorders, const CArray<CGeBorder>& hostBorders);
    // pairs[i] = the host border index of finish border i, or -1. 0 when
    // either array is empty.
    int MatchByBoundIntersect(const CArray<CGeBorder>& finishBorders, const CArray<CGeBorder>& hostBorders,
                              std::vector<int>& pairs) const;
    void OrderCandidatesByLevel(const CGeBorder& finishBorder, const CArray<CGeBorder>& hostBorders,
                                std::vector<int>& candidates) const;
    static void OrderCandidatesByKind(const CArray<CGeBorder>& hostBorders, std::vector<int>& candidates);
    static bool IsNearHostBorder(const CGeBorder& finishBorder, const CGeBorder& hostBorder);
    static bool IsHostBorderSuitable(const CGeBorder& finishBorder, const CGeBorder& hostBorder);

private:
    // Storeys looked up during one matching run.
    int LevelOf(const AcDbObjectId& id) const;
    mutable std::map<AcDbObjectId, int> m_levels;
};
