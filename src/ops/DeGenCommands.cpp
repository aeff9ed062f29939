/*
 * Keeps one heap-held set of command objects and a selector, which the three public functions
 * share through State(). Registering fills the set and hands raw pointers to the kernel's
 * managers; unregistering takes those pointers back before the set is destroyed. Whether the set
 * exists is the sole sign of being registered.
 */
#include "DeGenCommands.h"

#include "CAutoSelectDe.h"
#include "CCommandSelectForDe.h"
#include "CGenCommandGDTZDe.h"
#include "CGenCommandSBTGDe.h"

#include "qvlogikernel/CDataTransportManager.h"
#include "qvlogikernel/CGenCommandManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace DeOp {

namespace {

struct Registered {
    std::vector<std::pair<std::unique_ptr<CGenCommand>, const wchar_t*>> commands;
    std::unique_ptr<CAutoSelectDe> selector;
};

std::unique_ptr<Registered>& State()
{
    static std::unique_ptr<Registered> state;
    return state;
}

} // namespace

int RegisterDeGenCommands()
{
    std::unique_ptr<Registered>& state = State();
    if (state)
        return 1;
    state = std::make_unique<Registered>();
    // Takes ownership of cmd but stores only the pointer to name, so a name must outlive the
    // registration.
    auto add = [&](CGenCommand* cmd, const wchar_t* name) {
        state->commands.emplace_back(std::unique_ptr<CGenCommand>(cmd), name);
    };
    add(new CGenCommandGDTZForLineType, CMD_NAME::GJOP_GDTZ);
    add(new CGenCommandGDTZForAreaType, CMD_NAME::GJOP_GDTZ);
    // An object is paired with one name, so serving two names takes two objects, and the
    // withdrawal can repeat the same pairs.
    add(new CGenCommandSBTGForShortLineTypeDe, CMD_NAME::GJOP_SBTG);
    add(new CGenCommandSBTGForShortLineTypeDe, CMD_NAME::GJOP_AREASBTG);
    add(new CGenCommandSBTGForAreaType, CMD_NAME::GJOP_SBTG);
    add(new CGenCommandSBTGForAreaType, CMD_NAME::GJOP_AREASBTG);
    add(new CCommandSelectForDe, CMD_NAME::Area3D);
    for (auto& [cmd, name] : state->commands)
        CGenCommandManager::Instance()->RegisterCommand(cmd.get(), name);
    state->selector = std::make_unique<CAutoSelectDe>();
    CDataTransportManager::Instance()->RegisterCommand(state->selector.get(), CDataTransportManager::MODULE_DE_SELECT);
    return 1;
}

int UnregisterDeGenCommands()
{
    std::unique_ptr<Registered>& state = State();
    if (!state)
        return 1;
    // Runs before reset(), since the managers were given raw pointers to objects that reset()
    // deletes.
    for (auto& [cmd, name] : state->commands)
        CGenCommandManager::Instance()->UnRegisterCommand(cmd.get(), name);
    CDataTransportManager::Instance()->UnRegisterCommand(state->selector.get(), CDataTransportManager::MODULE_DE_SELECT);
    state.reset();
    return 1;
}

CSelect* GetDeSelector() { return State() ? State()->selector.get() : nullptr; }

} // namespace DeOp
