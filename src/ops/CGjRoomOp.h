// The kernel's operation on rooms (component type 701), operation kind 10.
//
// A process-wide singleton made and registered by GetRoomOp() and
// released by ReleaseRoomOp() (DeOpSingletons.h). Stateless apart from its
// room map.
#pragma once

#include "CDecorateAreaOp.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

#include <map>

class CGjRoomOp : public CDecorateAreaOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 10;

    CGjRoomOp() = default;
    ~CGjRoomOp() override;

    // 1 when the id is valid and opens for read as a CVxAcRoom.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 701, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcRoom; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

private:
    // Room -> finish ids; made empty with the operation and destroyed with
    // it.
    std::map<AcDbObjectId, AcDbObjectIdArray> m_roomDes;
};
