#include "CRegisterForCmd.h"

#include "CGjOp.h"
#include "VxKernelOpen.h"

#include <algorithm>
#include <set>

namespace {

// Listed operations in order of registration, not owned.
std::vector<CGjOp*>& Listed()
{
    static std::vector<CGjOp*> listed;
    return listed;
}

} // namespace

int CRegisterForCmd::RegistForDeletCmd(CGjOp* op)
{
    if (!op)
        return 0;
    if (!IsRegistForDeleteCmd(op))
        Listed().push_back(op);
    return 1;
}

int CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op)
{
    auto it = std::find(Listed().begin(), Listed().end(), op);
    if (!op || it == Listed().end())
        return 0;
    Listed().erase(it);
    return 1;
}

int CRegisterForCmd::IsRegistForDeleteCmd(const CGjOp* op)
{
    return op && std::find(Listed().begin(), Listed().end(), op) != Listed().end() ? 1 : 0;
}

std::vector<CGjOp*> CRegisterForCmd::GetOpsForDeleteCmd() { return Listed(); }

int CRegisterForCmd::DeleteEnts(const AcDbObjectIdArray& ids)
{
    std::set<AcDbObjectId> handled;
    // A copy: an operation's erase may not change the list we walk.
    const std::vector<CGjOp*> ops = Listed();
    for (CGjOp* op : ops) {
        AcDbObjectIdArray mine;
        for (int i = 0; i < ids.length(); ++i)
            if (!handled.count(ids[i]) && op->IsMyEntity(ids[i])) {
                mine.append(ids[i]);
                handled.insert(ids[i]);
            }
        if (!mine.isEmpty())
            op->Erase(mine);
    }
    int all = 1;
    for (int i = 0; i < ids.length(); ++i) {
        if (!handled.count(ids[i]) && !ids[i].isErased()) {
            TVxKernelOpen<AcDbObject> obj(ids[i], AcDb::kForWrite);
            if (obj.IsOpen())
                obj->erase();
        }
        if (!ids[i].isErased())
            all = 0;
    }
    return all;
}
