#include "CRegistOpSingle.h"

#include <map>

namespace {

// kind -> operation, not owned. Ordered, so lookups run in kind order.
std::map<int, CGjOp*>& Registry()
{
    static std::map<int, CGjOp*> registry;
    return registry;
}

} // namespace

int CRegistOpSingle::RegistMe(int kind, CGjOp* op)
{
    if (!op || kind < 0)
        return 0;
    auto [it, inserted] = Registry().emplace(kind, op);
    return inserted || it->second == op ? 1 : 0;
}

int CRegistOpSingle::UnRegistMe(int kind, CGjOp* op)
{
    auto it = Registry().find(kind);
    if (it == Registry().end() || !op || it->second != op)
        return 0;
    Registry().erase(it);
    return 1;
}

int CRegistOpSingle::GetMe(int kind, CGjOp*& op)
{
    auto it = Registry().find(kind);
    if (it == Registry().end())
        return 0;
    op = it->second;
    return 1;
}

int CRegistOpSingle::GetMe(const AcArray<int>& kinds, AcArray<CGjOp*>& ops)
{
    int appended = 0;
    for (int i = 0; i < kinds.length(); ++i) {
        CGjOp* op = nullptr;
        if (GetMe(kinds[i], op)) {
            ops.append(op);
            ++appended;
        }
    }
    return appended;
}

std::vector<int> CRegistOpSingle::GetRegisteredKinds()
{
    std::vector<int> kinds;
    for (const auto& [kind, op] : Registry())
        kinds.push_back(kind);
    return kinds;
}

int CRegistOpSingle::GetKindOf(const CGjOp* op)
{
    for (const auto& [kind, registered] : Registry())
        if (op && registered == op)
            return kind;
    return -1;
}
