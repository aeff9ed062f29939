// The kernel's geometric object queries: the body outline of an entity,
// which entities lie in or touch others, and appending new entities.
//
// Body of an entity (GetActualBound): a wall's actual outline (trimmed at
// its joints), a column's section, an opening's outline united with its
// special hole, an insulation layer's body, and the closed bound of any
// other entity of the suite (slabs, areas, beams, finishes with a width) or
// a closed host polyline. Entities without a closed body (lines, arcs, line
// finishes without width) take part in the touch queries by their borders.
//
// Touch rule (GetObjIn): a candidate is in a container when their bodies
// meet: one lies inside the other, they overlap, or their outlines come
// within tol of each other. Tolerance 0.0 means touching exactly, up to
// 1e-6 of rounding, so walls joined by trimming and walls meeting end to
// end are reported. Boxes are compared first (CBoundIntersect), the outlines
// only for overlapping boxes. A container never lists itself; a different
// candidate with the same outline is listed.
//
// Every function opens the objects it reads and closes them before it
// returns. Output lists are replaced.
//
// Bodies (CObjBodies): a search asking several touch queries over the same
// entities (walls against walls, columns against walls) passes one
// CObjBodies to all of them, so each entity's outline is built once per
// search instead of once per query.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"
#include "vxcadbase/CGeArea.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

class AcDbDatabase;
class AcDbEntity;
class AcDbPolyline;

namespace ZQPubFun {

// ---- outlines -----------------------------------------------------------------

// The body outline as a closed polyline / area (area borders attached to
// the id, tags 0). 1 when the entity has one; 0 leaves the output
// untouched.
int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline);
int GetActualBound(const AcDbObjectId& id, CGeArea& outline);
// The same as a value: empty when the entity has none.
CGeArea GetActualBound(const AcDbObjectId& id);
// The region of an outline polyline: one border per segment, the closing
// one included, null ones left out, each attached to id. False (area
// untouched) when fewer than two remain.
bool AreaOfOutline(const AcDbObjectId& id, const AcDbPolyline& pl, CGeArea& area);
// The entity's boundary polyline as the entity gives it (CVxAcEntity's
// bound; a host polyline's own geometry). 1 when there is one.
int GetBound(const AcDbObjectId& id, AcDbPolyline& outline);

// ---- touch queries ----------------------------------------------------------

// An entity's outline as the touch queries compare it (ZQPubFunGeo.cpp).
struct ObjBody;

// The bodies of entities, each built from the drawing on first use and kept.
// It holds copies of geometry only, never an open entity; a caller keeps it
// no longer than the entities it has read stay unchanged (one search).
class CObjBodies {
public:
    CObjBodies();
    ~CObjBodies();
    CObjBodies(const CObjBodies&) = delete;
    CObjBodies& operator=(const CObjBodies&) = delete;

    const ObjBody& Get(const AcDbObjectId& id);
    // The same body where only its box and whether it has one are asked
    // for: a straight wall gives them from the ends of its sides, without
    // building the outline (Get builds it when it is asked for later).
    const ObjBody& GetBox(const AcDbObjectId& id);
    // Room for n more bodies.
    void Reserve(size_t n);

private:
    // The bodies by id (ZQPubFunGeo.cpp). Bodies never move, so references
    // to them stay valid while the store grows.
    struct Store;
    std::unique_ptr<Store> m_store;
};

// One container with the candidates in it, in candidate order.
struct ObjInItem {
    AcDbObjectId container;
    boost::shared_ptr<AcDbObjectIdArray> ids;
};
// One item per distinct container, in container order; a container without
// a body, or with nothing in it, has an empty list.
using ObjInTable = std::vector<ObjInItem>;

// The touch rule in two steps, for a caller that needs the exact answer
// only for some pairs: the candidates' bodies are read once; Near lists
// the candidates whose boxes come within tol of a container's box (a
// cheap superset of the candidates in it), Meet gives the exact test for
// one of them. A container's candidates in the sense of GetObjIn at tol
// are exactly the near ones that meet it at tol. One index serves any
// number of queries at any tolerances. Bodies come from (and stay in)
// bodies, which must outlive the index.
class CObjTouchIndex {
public:
    CObjTouchIndex(const AcDbObjectIdArray& candidates, CObjBodies& bodies);
    ~CObjTouchIndex();
    CObjTouchIndex(const CObjTouchIndex&) = delete;
    CObjTouchIndex& operator=(const CObjTouchIndex&) = delete;

    const AcDbObjectIdArray& Candidates() const;
    // The first position of the id at pos (pos itself unless repeated).
    int First(int pos) const;
    // Replaces near with the positions in candidates of the near ones, in
    // candidate order, each id once (its first position), never the
    // container itself. Empty for a container without a body.
    void Near(const AcDbObjectId& container, double tol, std::vector<int>& near);
    // The candidates as their own containers, all at once: every pair of
    // first positions (i, j), i < j, whose boxes come within tol of each
    // other, ordered by i, then j. It holds the pairs Near gives and may
    // hold a few more within twice tol; ask Meet.
    void NearPairs(double tol, std::vector<std::pair<int, int>>& pairs);
    // The container's body meets the candidate's at position pos, within
    // tol.
    bool Meet(const AcDbObjectId& container, int pos, double tol);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The same as GetObjIn on the index's candidates.
int GetObjIn(const AcDbObjectIdArray& containers, CObjTouchIndex& candidates, ObjInTable& table, double tol = 0.0);

// Candidates in the region of a polyline (taken as closed when it has three
// vertices or more, or arcs; else by its segments).
int GetObjIn(const AcDbPolyline& region, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out,
             double tol = 0.0);
// Candidates in one entity's body (the entity itself left out).
int GetObjIn(const AcDbObjectId& container, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out,
             double tol = 0.0);
// Per container. Returns the number of items. Bodies are taken from (and
// kept in) bodies when given.
int GetObjIn(const AcDbObjectIdArray& containers, const AcDbObjectIdArray& candidates, ObjInTable& table,
             double tol = 0.0, CObjBodies* bodies = nullptr);
// The same into any key/value table offering Add(key, value) with a shared
// id list as value (the module's CMapA2BArray); pairs are appended.
template <class Table>
    requires requires(Table& t, const AcDbObjectId& k, const boost::shared_ptr<AcDbObjectIdArray>& v) {
        t.Add(k, v);
    }
int GetObjIn(const AcDbObjectIdArray& containers, const AcDbObjectIdArray& candidates, Table& table,
             double tol = 0.0, CObjBodies* bodies = nullptr)
{
    ObjInTable items;
    const int n = GetObjIn(containers, candidates, items, tol, bodies);
    for (const ObjInItem& item : items)
        table.Add(item.container, item.ids);
    return n;
}
// Candidates whose body holds the point or passes within radius of it, in
// candidate order. Returns the number found.
int GetObjInByPoint(const AcGePoint3d& pt, double radius, const AcDbObjectIdArray& candidates,
                    AcDbObjectIdArray& found);

// ---- appending ------------------------------------------------------------------

// Appends the entity to model space of db (the working database when null)
// on the layer (kept as the entity has it when empty; made in db when
// missing) and closes it. Non-zero on success: the database owns the
// entity and id names it. 0 on failure: nothing was added, the entity is
// still the caller's, who deletes it.
int AppendToDb(AcDbEntity* ent, const CString& layer, AcDbObjectId& id, AcDbDatabase* db = nullptr);
int AppendToDb(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db = nullptr);

} // namespace ZQPubFun
