#include "CCmdLogic.h"

#include "CGjOp.h"
#include "ZQPubFun.h"

#include "acdb/AcDbDatabase.h"

#include <vector>

CCmdLogic* CCmdLogic::Instance()
{
    static CCmdLogic instance;
    return &instance;
}

int CCmdLogic::UpdateRelation(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids)
{
    std::vector<std::pair<CGjOp*, AcDbObjectIdArray>> groups;
    for (int i = 0; i < ids.length(); ++i) {
        const AcDbObjectId& id = ids[i];
        if (id.isNull() || id.isErased() || (db && id.database() != db))
            continue;
        CGjOp* op = ZQPubFun::GetGJOpSuitable(id);
        if (!op)
            continue;
        auto it = groups.begin();
        while (it != groups.end() && it->first != op)
            ++it;
        if (it == groups.end()) {
            groups.emplace_back(op, AcDbObjectIdArray());
            it = groups.end() - 1;
        }
        if (!it->second.contains(id))
            it->second.append(id);
    }
    int ok = 1;
    for (auto& [op, group] : groups)
        if (!op->UpDateFromDb(group, 0))
            ok = 0;
    return ok;
}

int CCmdLogic::RefreshPos() { return 1; }
