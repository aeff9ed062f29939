// The module's 59 commands of group "VX": the table, their registration and
// the guard every working command runs under.
//
// Rows, in registration order: 20 old names that do nothing (no guard, no
// test, no body), the help command "ZCMD", and 38 working commands. A
// working command's callback runs under the command guard: the crash
// handler exists first; a command that needs a current component returns at
// once, with no message and no prompt, when none is chosen in the project;
// then a CDerocateCmd runs the row's body. Anything a body throws ends the
// command there and is handed to the crash handler (CVXTryCatch::ExceptFun)
// with the recovery save (CGUtilDb::SaveCurDb); the host loop goes on.
// Execution never resumes at the fault.
//
// A working row whose body is not built yet is registered with its guard
// and says so on the command line when it runs (after the component test).
// To give a command its body: add the member to CDerocateCmd and name it in
// the row (a function taking the CDerocateCmd, e.g.
// [](CDerocateCmd& c) { c.ZsDrawLdmQjgd(1); }).
#pragma once

#include "acad/AcEdCommandStack.h"

class CDerocateCmd;

struct DeCommandRow {
    enum Kind { kOldName, kHelp, kGuarded };
    const wchar_t* globalName;
    const wchar_t* localName; // null: the global name
    Kind kind;
    bool needsComponent;
    void (*body)(CDerocateCmd&); // working rows; null while not built
};

inline constexpr wchar_t kDeCommandGroup[] = L"VX";
inline constexpr int kDeCommandFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET; // 3
inline constexpr int kDeCommandCount = 59;

// The table, in registration order.
extern const DeCommandRow kDeCommandTable[kDeCommandCount];
// The help text of "ZCMD", printed as it stands (255 characters).
extern const wchar_t kDeCommandHelpText[];

// Registers one command on the host's command stack. With resourceId -1
// the local name is the given text, else it is loaded from the module's
// string table (the module has none: the given text is kept). The host's
// status is not looked at: a name registered twice stays registered once.
void AddGroupCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                     AcRxFunctionPtr callback, int resourceId);
// Registers the 59 commands (module load); RemoveDecorateCommands removes
// the group "VX" with all of them (module unload).
void AddDecorateCommands();
void RemoveDecorateCommands();

// 1 when a current component is chosen in the project, else 0.
int IsCurComIdValid();
// The callback of "ZCMD": prints the help text.
void ShowCommandHelp();
// The command guard: what the callback of a working row runs.
void RunGuardedCommand(const DeCommandRow& row);
// The callback of a row (what AddDecorateCommands registers for it).
AcRxFunctionPtr DeCommandCallback(int row);
