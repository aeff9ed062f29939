// The host's command stack: every command the command line can run.
//
// Commands live in named groups (a module registers its commands in its own
// group and removes the whole group when it unloads). Each command has a
// global name (the one scripts use, also reachable with a leading "_"), a
// local name (the one the user types in the host's language), flags and a
// callback without arguments; the callback reaches the drawing through the
// working database and the user through the current input channel.
//
// Lookup ignores case. Groups are searched from the most recently added one
// back to the first, so a module loaded later overrides a name of an earlier
// one; within one group a global name is registered only once.
//
// The stack is one per process (acedRegCmds); it owns nothing but its
// records.
#pragma once

#include "acdb/AcadStatus.h"
#include "mfc/CString.h"

#include <memory>
#include <optional>
#include <vector>

// Command flags (a module passes them through unchanged; the host itself
// only shows them in HELP).
constexpr int ACRX_CMD_MODAL = 0x0;
constexpr int ACRX_CMD_TRANSPARENT = 0x1;
constexpr int ACRX_CMD_USEPICKSET = 0x2;
constexpr int ACRX_CMD_REDRAW = 0x4;

using AcRxFunctionPtr = void (*)();

class AcEdUIContext; // context menus of a command: not used by this host

struct AcEdCommand {
    CString group;
    CString globalName;
    CString localName;
    int flags = ACRX_CMD_MODAL;
    AcRxFunctionPtr callback = nullptr;
};

class AcEdCommandStack {
public:
    static AcEdCommandStack& instance();

    // eInvalidInput for an empty group or name or a null callback,
    // eDuplicateKey when the group already holds the global name. An empty
    // local name means the global one. The UI context, function code and
    // resource handle of the host's signature are accepted and ignored; when
    // commandOut is given it receives the stored record, which stays valid
    // until the command or its group is removed (null on failure).
    Acad::ErrorStatus addCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                                 int flags, AcRxFunctionPtr callback, AcEdUIContext* uiContext = nullptr,
                                 int functionCode = -1, void* resourceHandle = nullptr,
                                 AcEdCommand** commandOut = nullptr);
    // Removes one command of a group; eKeyNotFound when it is not there.
    Acad::ErrorStatus removeCmd(const wchar_t* group, const wchar_t* globalName);
    // Removes a group with all its commands; eKeyNotFound for an unknown
    // group.
    Acad::ErrorStatus removeGroup(const wchar_t* group);

    // The command a typed name runs: a leading "_" asks for a global name,
    // otherwise a local or a global name matches.
    std::optional<AcEdCommand> lookupCmd(const CString& typedName) const;
    // Every command, groups in registration order, commands in registration
    // order within their group.
    std::vector<AcEdCommand> commands() const;
    std::vector<CString> groups() const;

private:
    struct Group {
        CString name;
        std::vector<std::unique_ptr<AcEdCommand>> commands; // owned; stable addresses
    };
    Group* findGroup(const CString& name);

    std::vector<Group> m_groups;
};

// The host's spelling: acedRegCmds->addCommand(...), acedRegCmds->removeGroup(...).
AcEdCommandStack* acedRegCmdsPtr();
#define acedRegCmds acedRegCmdsPtr()

// Removes a command group from the host's command stack.
inline Acad::ErrorStatus acedRemoveGroup(const wchar_t* group) { return acedRegCmds->removeGroup(group); }
