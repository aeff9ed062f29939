// Attachment upkeep of the line finishes: column finishes handed to the
// column they lie against, insulation layers related to their walls again,
// and the hosts of new finish borders found before the finishes are made.
//
// The matching itself is the relation family's (CDeRelation with
// CBwcRelation and CWallDeRelation) and, for columns, FindPoleOfBorder.
#include "DecorateLogic.h"

#include "common/BwcRelation.h"
#include "common/DePubFun.h"
#include "common/WallDeRelation.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/PoleReDe.h"
#include "vxarxbase/VxFunObject.h"
#include "vxbaseclass/CTiming.h"

#include <algorithm>
#include <vector>

int CDecorateLogic::UpdatePoleDeAttach(const AcArray<AcDbObjectId>& poleDes, const AcArray<AcDbObjectId>& poles)
{
    // Column -> its finishes, columns in the order first met.
    std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> byPole;
    AcArray<AcDbObjectId> loose;
    for (const AcDbObjectId& de : poleDes) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(de);
        if (border.IsNull())
            continue;
        AcDbObjectId pole;
        if (!FindPoleOfBorder(border, poles, pole)) {
            DePubFun::SetFreedomDrawOfEnt(de, 1);
            loose.append(de);
            continue;
        }
        auto it = std::find_if(byPole.begin(), byPole.end(), [&](const auto& e) { return e.first == pole; });
        if (it == byPole.end()) {
            byPole.push_back({pole, {}});
            it = byPole.end() - 1;
        }
        it->second.append(de);
        DePubFun::SetFreedomDrawOfEnt(de, 0);
    }
    for (const auto& [pole, des] : byPole)
        PoleReDe::AddDeToPole(pole, des);
    // A finish that lies against no column is no column's any more (a
    // finish handed to another column left its old one in AddDeToPole).
    if (!loose.isEmpty())
        PoleReDe::RemoveDeFromPoles(loose);
    return 1;
}

int CDecorateLogic::UpdateBwcRelation(const AcArray<AcDbObjectId>& bwcs, const AcArray<AcDbObjectId>& hostsA,
    const AcArray<AcDbObjectId>& hostsB)
{
    if (bwcs.isEmpty())
        return 1;
    AcArray<AcDbObjectId> hosts = hostsA;
    hosts.append(hostsB);
    CBwcRelation relation;
    relation.RelateDesToHosts(VxFun::ent::GetDbFromId(bwcs[0]), bwcs, hosts, 0);
    return 1;
}

int CDecorateLogic::RefreshBwcRelation(AcDbDatabase* db, CArray<CGeBorder>& borders, int keepAndWrite)
{
    CBwcRelation relation;
    relation.MatchWithAllHosts(db, borders, 0, keepAndWrite ? 1 : 0, 0);
    return 1;
}

int CDecorateLogic::GetAttachOfWallDe(AcDbDatabase* db, CArray<CGeBorder>& borders, int withBwc, int bwcOuter)
{
    CTiming timing(L"CTransportPropForAreaTypeDe::GetAttachOfWallDe", L"GetAttachOfWallDe");
    CWallDeRelation relation;
    relation.withBwcHosts = withBwc;
    relation.useBwcOuterEdge = bwcOuter;
    relation.MatchWithAllHosts(db, borders, 0, 0, 0);
    return 1;
}
