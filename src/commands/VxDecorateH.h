// The finishes module's exported interface for the suite's other modules
// (loaded into the same host process): room information, finishes whose
// component is invalid, rooms without doors, wall-finish host links after
// wall handles changed, components derived again from rooms, room outlines
// and rooms made on them.
//
// Every function runs on the host's command thread and works on the
// database it is given or, where none is given, the host's working
// database. Results: 1 success, 0 failure, unless stated. The signatures,
// and the member order of VXRoomInfo, are the interface: other modules bind
// to them.
//
// What callers must know (kept as the interface has always behaved):
//  - GetRoomInfoByRoomId on a valid id that is not a room prints its
//    message and still answers 1 with whatever the room lookup gave.
//  - It appends to the record's lists without clearing them first (a
//    reused record grows), and m_WallDeComIds holds only the component ids
//    that could be read: it is shorter than m_WallDeIds when a read fails,
//    and the two lists pair by index only when every read succeeded.
//  - GetInvalideZs (all classes) first refreshes every insulation layer,
//    wall finish and column finish from the project database (relations
//    and attachments are updated in the drawing), then lists the findings.
//  - CreateRoom refuses (0, nothing made) a component-id list shorter than
//    the areas; it does not write the id list it is given.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbHandle.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxcadbase/CGeArea.h"

#include <vector>

#define VXDE_API __attribute__((visibility("default")))

class AcDbDatabase;
class AcRxClass;
template <class K, class V>
class CMapA2BArray;

namespace VxDe {

// A room with the finishes its room relation lists.
struct VXDE_API VXRoomInfo {
    AcDbObjectId m_RoomId;
    AcArray<AcDbObjectId> m_WallDeIds; // wall finishes, skirting, wainscot
    AcArray<int> m_WallDeComIds;       // the component ids that could be read, in order
    AcDbObjectId m_FloorId;
    int m_FloorComId;
    AcArray<AcDbObjectId> m_CeilingIds;
    int m_CeilingComId; // of the first ceiling

    VXRoomInfo();
    VXRoomInfo(const VXRoomInfo& other);
    VXRoomInfo& operator=(const VXRoomInfo& other);
    ~VXRoomInfo();
    // The room id names a live object.
    bool isValide();
};

// Fills info from the room's relation (see the notes above). 0, info
// untouched, for an invalid id or an exception.
VXDE_API int GetRoomInfoByRoomId(const AcDbObjectId& roomId, VXRoomInfo& info);
// One record per id, in order, also for ids that fail (after a message);
// infos is cleared first. 1; 0 on an exception.
VXDE_API int GetRoomInfoByRoomId(const AcArray<AcDbObjectId>& roomIds, std::vector<VXRoomInfo>& infos);

// Clears errors, refreshes the line finishes (see above), then appends the
// findings of ceilings, floors, wall finishes, column finishes and
// insulation layers. 1; 0 on an exception.
VXDE_API int GetInvalideZs(std::vector<ZQPubFun::ErrorInfo>& errors);
// Appends a finding (message, the id) for every entity of the class whose
// component is missing (id 0 or less, free-drawn or not), and for a
// ceiling or wall finish that is not free-drawn whose component differs
// from the one its room names for its kind (a skirting and a wainscot are
// compared with the room's skirting and wainscot). 1; 0 on an exception.
VXDE_API int GetInvalideZs(AcRxClass* cls, const CString& message, std::vector<ZQPubFun::ErrorInfo>& errors);

// Appends "房间无门" for every room holding no door (all rooms when the
// drawing has no doors). 0 when there is no room or no door operation.
VXDE_API int GetFjNoDoor(std::vector<ZQPubFun::ErrorInfo>& errors);

// The host wall of every wall finish of db mapped from its old handle (key)
// to its new one. 1.
VXDE_API int UpgradeAttachWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map);
// The components of db's wall finishes, ceilings and floors derived again
// from their rooms.
VXDE_API int UpgradeComIdRelativeRoom(AcDbDatabase* db);

// The closed room outlines of the working drawing replace areas.
VXDE_API void RecogniseRooms(CArray<CGeArea>& areas);
// A room of comIds[i] on areas[i] with its ceiling, floor, wall finishes,
// skirting and wainscot. flags 1 to 3: bit 0 floors, bit 1 ceilings along
// the wall centre lines; any other value inner edges for both.
VXDE_API int CreateRoom(const AcArray<int>& comIds, const CArray<CGeArea>& areas, AcArray<AcDbObjectId>& ids,
                        int flags);

} // namespace VxDe
