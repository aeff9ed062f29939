/*
 * Registers the module's commands from one table and gives each row a callback the host can call
 * without arguments. Guarded rows run through RunGuardedCommand, which checks the current
 * component where the row asks for it and catches exceptions; old names get an empty callback and
 * the help row prints the help text. AddDecorateCommands and RemoveDecorateCommands work on the
 * same command group, so whatever the first adds the second takes away.
 */
#include "DeCommandTable.h"

#include "DerocateCmd.h"

#include "acad/AcEdCommandLine.h"
#include "projectdb/ZQComponentManager.h"
#include "vxarxbase/CGUtilDb.h"
#include "vxarxbase/VxPrint.h"
#include "vxbaseclass/CVXTryCatch.h"

#include <array>
#include <exception>
#include <utility>

// Local names differ from the global ones in two rows only; "Needs
// component" is the fourth column.
const DeCommandRow kDeCommandTable[kDeCommandCount] = {
    {L"DTEST", nullptr, DeCommandRow::kOldName, false, nullptr}, // 1 old name
    {L"DRAWLINETYPEDEROCATE", nullptr, DeCommandRow::kOldName, false, nullptr}, // 2 old name
    {L"DFJZS", nullptr, DeCommandRow::kOldName, false, nullptr}, // 3 old name
    {L"QYFJZS", nullptr, DeCommandRow::kOldName, false, nullptr}, // 4 old name
    {L"WQZSZDBZ", nullptr, DeCommandRow::kOldName, false, nullptr}, // 5 old name
    {L"BQZS", nullptr, DeCommandRow::kOldName, false, nullptr}, // 6 old name
    {L"BZZS", nullptr, DeCommandRow::kOldName, false, nullptr}, // 7 old name
    {L"BLDM", nullptr, DeCommandRow::kOldName, false, nullptr}, // 8 old name
    {L"BTIANP", nullptr, DeCommandRow::kOldName, false, nullptr}, // 9 old name
    {L"TIANPBX", nullptr, DeCommandRow::kOldName, false, nullptr}, // 10 old name
    {L"DELETEFJ", nullptr, DeCommandRow::kOldName, false, nullptr}, // 11 old name
    {L"ZSZXSX", nullptr, DeCommandRow::kOldName, false, nullptr}, // 12 old name
    {L"BBWC", nullptr, DeCommandRow::kOldName, false, nullptr}, // 13 old name
    {L"WQHBWC", nullptr, DeCommandRow::kOldName, false, nullptr}, // 14 old name
    {L"ZCMD", nullptr, DeCommandRow::kHelp, false, nullptr}, // 15 ShowCommandHelp
    {L"LXDRAWBWC", nullptr, DeCommandRow::kOldName, false, nullptr}, // 16 old name
    {L"CREATEWM", nullptr, DeCommandRow::kOldName, false, nullptr}, // 17 old name
    {L"WMQJ", nullptr, DeCommandRow::kOldName, false, nullptr}, // 18 old name
    {L"CHECKPROPDATA", nullptr, DeCommandRow::kOldName, false, nullptr}, // 19 old name
    {L"DEREVERSE", nullptr, DeCommandRow::kOldName, false, nullptr}, // 20 old name
    {L"VX_ZS_DRAWFJ", nullptr, DeCommandRow::kOldName, false, nullptr}, // 21 old name
    {L"VX_ZS_REPAIR", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsRepair(); }}, // 22 ZsRepair
    {L"VX_ZS_DRAWFJ_PT", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawFjPt(); }}, // 23 ZsDrawFjPt
    {L"VX_ZS_DRAWFJ_FREE", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawFjFree(); }}, // 24 ZsDrawFjFree
    {L"VX_ZS_DRAWFJ_RECT", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawFjRect(); }}, // 25 ZsDrawFjRect
    {L"VX_ZS_DRAWFJ_Area", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawFjArea(); }}, // 26 ZsDrawFjArea
    {L"VX_ZS_WQDE", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsWqDe(); }}, // 27 ZsWqDe
    {L"VX_ZS_WQBWC", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsWqBwc(); }}, // 28 ZsWqBwc
    {L"VX_ZS_LAYWALLDE", L"VX_ZS_LayWALLDE", DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsLayWallDe(); }}, // 29 ZsLayWallDe
    {L"VX_ZS_LAYWALLDE_OFFSET", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsLayWallDeOffset(); }}, // 30 ZsLayWallDeOffset
    {L"VX_ZS_DRAWGGZS_FREE", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawGgzsFree(); }}, // 31 ZsDrawGgzsFree
    {L"VX_ZS_LAYBWC", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsLayBwc(); }}, // 32 ZsLayBwc
    {L"VX_ZS_LAYPOLEDE", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsLayPoleDe(); }}, // 33 ZsLayPoleDe
    {L"VX_ZS_DRAWDE_FREE", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawDeFree(); }}, // 34 ZsDrawDeFree
    {L"VX_ZS_REVERSE", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsReverse(); }}, // 35 ZsReverse
    {L"VX_ZS_DRAWLDM_PT", L"VX_ZS_DRAWFLOOR_PT", DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawLdmPt(); }}, // 36 ZsDrawLdmPt
    {L"VX_ZS_DRAWLDM_FREE", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawLdmFree(); }}, // 37 ZsDrawLdmFree
    {L"VX_ZS_DRAWLDM_RECT", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawLdmRect(); }}, // 38 ZsDrawLdmRect
    {L"VX_ZS_DRAWLDM_DOOR", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawLdmDoor(); }}, // 39 ZsDrawLdmDoor
    {L"VX_ZS_DRAWLDM_QJGDALL", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawLdmQjgd(1); }}, // 40 ZsDrawLdmQjgd with 1
    {L"VX_ZS_DRAWLDM_QJGDSEL", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawLdmQjgd(0); }}, // 41 ZsDrawLdmQjgd with 0
    {L"VX_ZS_SHOWLDM_QJGD", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsShowLdmQjgd(); }}, // 42 ZsShowLdmQjgd
    {L"VX_ZS_DRAWTP_PT", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawTpPt(); }}, // 43 ZsDrawTpPt
    {L"VX_ZS_DRAWTP_FREE", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawTpFree(); }}, // 44 ZsDrawTpFree
    {L"VX_ZS_DRAWTP_RECT", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawTpRect(); }}, // 45 ZsDrawTpRect
    {L"VX_ZS_DRAWTP_BAN", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawTpBan(); }}, // 46 ZsDrawTpBan
    {L"VX_ZS_LEANTP_PT", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsLeanTpPt(); }}, // 47 ZsLeanTpPt
    {L"VX_ZS_LEANTP_BASELINE", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsLeanTpBaseLine(); }}, // 48 ZsLeanTpBaseLine
    {L"VX_ZS_DRAWWM_PT", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawWmPt(); }}, // 49 ZsDrawWmPt
    {L"VX_ZS_DRAWWM_FREE", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawWmFree(); }}, // 50 ZsDrawWmFree
    {L"VX_ZS_DRAWWM_RECT", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawWmRect(); }}, // 51 ZsDrawWmRect
    {L"VX_ZS_DRAWWM_BAN", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawWmBan(); }}, // 52 ZsDrawWmBan
    {L"VX_ZS_LEANWM_PT", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsLeanWmPt(); }}, // 53 ZsLeanWmPt
    {L"VX_ZS_LEANWM_BASELINE", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsLeanWmBaseLine(); }}, // 54 ZsLeanWmBaseLine
    {L"VX_ZS_WMQJ", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsWmQj(); }}, // 55 ZsWmQj
    {L"VX_ZS_MULTISELWMQJ", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsMultiSelWmQj(); }}, // 56 ZsMultiSelWmQj
    {L"VX_ZS_LAYQQTJ", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsLayQqtj(); }}, // 57 ZsLayQqtj
    {L"VX_ZS_REBUILDQQTJ", nullptr, DeCommandRow::kGuarded, false, [](CDerocateCmd& c) { c.ZsRebuildQqtj(); }}, // 58 ZsRebuildQqtj
    {L"VX_ZS_DRAWLIANG_CROSS", nullptr, DeCommandRow::kGuarded, true, [](CDerocateCmd& c) { c.ZsDrawLiangCross(); }}, // 59 ZsDrawLiangCross
};

const wchar_t kDeCommandHelpText[] =
    L" \n DTEST:测试命令 \n DrawLineTypeDerocate: 绘制装饰 \n DFJZS: 单房间装饰 \n QYFJZS: 区域房间装饰 \n WQZSZDBZ:  外墙装饰自动布置 \n BQZS: 布墙装饰 \n BZZS: 布柱装饰 \n BLDM:  布楼地面 \n BTIANP:  布天棚 \n TIANPBX:  天棚变斜 \n DELETEFJ: 房间整体删除 \n ZSZXSX: 装饰指向刷新 \n BBWC: 布保温层 \n WQHBWC:  外墙保温层\t\t \n CREATEWM:绘制屋面 \t\t";

namespace {

// Old command names stay registered with this callback, so typing one is accepted and does
// nothing.
void EmptyCommand() {}

} // namespace

// The common path of all guarded commands: exception handler, component check, then the row's body
// on a new CDerocateCmd. The check comes before the command object is made, so a refused command
// does no work. An exception goes to ExceptFun together with the function that saves the current
// database, and is thrown on to the host only when the answer is kPassOn.
void RunGuardedCommand(const DeCommandRow& row)
{
    try {
        CVXTryCatch::Instance(); // the crash handler exists before any work
        // Rows such as VX_ZS_REPAIR have needsComponent false and run without a current component;
        // for the others the command ends here without a message of its own.
        if (row.needsComponent && !IsCurComIdValid())
            return;
        // A new object for each run, so members set by one command do not carry over into the
        // next.
        CDerocateCmd cmd;
        // A guarded row without a body reports itself by name; calling the null pointer would
        // crash.
        if (!row.body) {
            acutPrintf(L"\n%s: this command is not available in this build of the module.", row.globalName);
            return;
        }
        row.body(cmd);
    } catch (...) {
        // Handled: the command ends here. Passed on: the host sees it.
        if (CVXTryCatch::Instance()->ExceptFun(std::current_exception(), &CGUtilDb::SaveCurDb) ==
            CVXTryCatch::kPassOn)
            throw;
    }
}

namespace {

// The host's callback type takes no arguments and so cannot be told which row was typed. The row
// number is therefore built into the function as a template argument, giving a separate function
// for each row.
template <int Row>
void GuardedCallback()
{
    RunGuardedCommand(kDeCommandTable[Row]);
}

// Expands the sequence 0, 1, 2 and so on into the addresses of GuardedCallback<0>,
// GuardedCallback<1> and so on, in table order, so the array index equals the row index.
template <int... Rows>
constexpr auto MakeGuardedCallbacks(std::integer_sequence<int, Rows...>)
{
    return std::array<AcRxFunctionPtr, sizeof...(Rows)>{&GuardedCallback<Rows>...};
}

// Sized by kDeCommandCount like the table itself, so a changed count carries over without a second
// list to maintain. Old-name and help rows have an entry too, but DeCommandCallback returns before
// reaching it.
constexpr auto kGuardedCallbacks = MakeGuardedCallbacks(std::make_integer_sequence<int, kDeCommandCount>{});

} // namespace

// Chooses the callback by the row's kind. Rows are counted from 0 here while the comments in the
// table count from 1: DeCommandCallback(14) is ZCMD, marked 15, and returns ShowCommandHelp.
AcRxFunctionPtr DeCommandCallback(int row)
{
    // Checked before the table is read; the cast to size_t below also relies on row not being
    // negative.
    if (row < 0 || row >= kDeCommandCount)
        return nullptr;
    switch (kDeCommandTable[row].kind) {
    case DeCommandRow::kOldName:
        return &EmptyCommand;
    case DeCommandRow::kHelp:
        return &ShowCommandHelp;
    case DeCommandRow::kGuarded:
        break;
    }
    return kGuardedCallbacks[static_cast<size_t>(row)];
}

// Thin wrapper around the host's command registry. The resource id is accepted but not used, and
// -1 with null handles is passed on instead.
void AddGroupCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                     AcRxFunctionPtr callback, int /*resourceId: no string table, the text is kept*/)
{
    acedRegCmds->addCommand(group, globalName, localName, flags, callback, nullptr, -1, nullptr, nullptr);
}

void AddDecorateCommands()
{
    // Every row is registered, old names included. Should the table have fewer initializers than
    // kDeCommandCount, the rows at its end would be filled with defaults and still be registered
    // here.
    for (int i = 0; i < kDeCommandCount; ++i) {
        const DeCommandRow& row = kDeCommandTable[i];
        // A row without a local name uses its global one for both. VX_ZS_DRAWLDM_PT, for example,
        // has the local name VX_ZS_DRAWFLOOR_PT, while VX_ZS_DRAWLDM_FREE is registered under the
        // same name twice.
        AddGroupCommand(kDeCommandGroup, row.globalName, row.localName ? row.localName : row.globalName,
                        kDeCommandFlags, DeCommandCallback(i), -1);
    }
}

// Removes the whole group at once, so commands added to it separately through AddGroupCommand go
// as well. The callbacks lie in this module, so this has to run before it is unloaded.
void RemoveDecorateCommands() { acedRegCmds->removeGroup(kDeCommandGroup); }

// The component manager reports -1 when there is no current component; any other id counts as
// valid, without a check that the component exists.
int IsCurComIdValid() { return CZQComponentManager::Instance()->GetCurComID() != -1 ? 1 : 0; }

// The text is passed as an argument to "%s" and not as the format itself, so a percent sign added
// to it later would be printed as it stands.
void ShowCommandHelp() { VxAcutPrintfErrMsg(L"%s", kDeCommandHelpText); }
