// Component types of finishes, host surface classes, and the predicates the
// module dispatches on.
//
// A finish entity carries the id of its component in the project database;
// the component's type code says which kind of finish it is:
//
//   code  finish                entity class         op kind  quantity tree
//   701   room                  CVxAcRoom            10       7
//   702   floor                 CVxAcFloor           9        7
//   703   skirting              CVxAcWallDerocate    5        6
//   704   wall finish           CVxAcWallDerocate    5        6
//   705   exterior wall finish  CVxAcWallDerocate    5        6
//   706   wainscot              CVxAcWallDerocate    5        6
//   707   column finish         CVxAcPoleDerocate    6        6
//   710   ceiling               CVxAcCeiling         8        7
//   711   roof                  CVxAcRoof            7        7
//   712   insulation layer      CVxAcBwc             11       6
//   713   beam finish           CVxAcLiangDerocate   87       6
//
// Area finishes (701, 702, 710, 711) derive from CVxAcAreaEnt, line finishes
// from CVxAcOneLineEnt. Skirting, wainscot and offset wall finishes share the
// wall-finish class and are told apart by the entity's own flags.
#pragma once

enum EDeComType_T : int {
    kDeComRoom = 701,
    kDeComFloor = 702,
    kDeComTiJiao = 703,    // skirting
    kDeComWallDe = 704,    // wall finish
    kDeComOutWallDe = 705, // exterior wall finish
    kDeComQiangQun = 706,  // wainscot
    kDeComPoleDe = 707,    // column finish
    kDeComCeiling = 710,
    kDeComRoof = 711,
    kDeComBwc = 712,       // insulation layer
    kDeComLiangDe = 713,   // beam finish
};

// The surface class of a wall finish's host, by the host's component type.
// It names the room attribute holding the wall-finish component for such a
// host (strTnqm, strZnqm, strQnqm); class 3 has none.
enum EHostSurfaceClass : int {
    kHostSurfaceTnqm = 0,  // 201, 202, 203, 302, 303, 308, 317
    kHostSurfaceZnqm = 1,  // 204, 304, 305
    kHostSurfaceQnqm = 2,  // 307
    kHostSurfaceOther = 3, // any other type
};

namespace DePubFun {

// 1 when the component type is the one named, else 0.
int IsRoomComType(int comType);    // 701
int IsFloorComType(int comType);   // 702
int IsPoleDeComType(int comType);  // 707
int IsCeilingComType(int comType); // 710
int IsRoofComType(int comType);    // 711
int IsBwcComType(int comType);     // 712
int IsLiangDeComType(int comType); // 713

// Surface class of a host of the given component type.
EHostSurfaceClass GetHostSurfaceClass(int hostComType);

// The kernel operation kind of a finish type (the registry key of its
// operation singleton), or -1 for a type that is not a finish.
int GetOpKindOfDeComType(int comType);
// The data-transport tree of a finish type (6 line finishes, 7 area
// finishes), or -1 for a type that is not a finish.
int GetQuantityTreeOfDeComType(int comType);

} // namespace DePubFun
