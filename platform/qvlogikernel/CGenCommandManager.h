// The kernel's register of generic command objects by command name, and
// the run of a command over chosen objects.
//
// The manager holds pointers only: the module that registers an object
// withdraws it (UnRegisterCommand) before deleting it. Registering the same
// object under the same name again answers 1 and adds nothing, so a second
// load of a module cannot serve an object twice.
#pragma once

#include "CGenCommand.h"

#include <map>
#include <string>
#include <vector>

class CGenCommandManager {
public:
    static CGenCommandManager* Instance();

    // 1 when cmd serves name (also when it already did); 0 for a null cmd.
    int RegisterCommand(CGenCommand* cmd, CString name);
    // 1 when cmd served name and is withdrawn, else 0.
    int UnRegisterCommand(CGenCommand* cmd, CString name);
    // The objects under name, in registration order.
    std::vector<CGenCommand*> GetCommands(const CString& name) const;
    // The first object under name whose IsSuitableObj(id) holds, or null.
    CGenCommand* GetSuitableCommand(const CString& name, const AcDbObjectId& id) const;

    // Runs name over objs in order: for each object, the suitable command
    // object gets the context and the object, and InitCommand, DoOP,
    // UnInitCommand run. results (when given) receives one entry per object:
    // DoOP's answer, or -1 when no object under name handles it. Answers
    // how many objects answered non-zero.
    int Run(const CString& name, const AcDbObjectIdArray& objs, CGenCommandContext& context,
            AcArray<int>* results = nullptr) const;

private:
    std::map<std::wstring, std::vector<CGenCommand*>> m_commands;
};
