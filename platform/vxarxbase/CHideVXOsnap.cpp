#include "CHideVXOsnap.h"

#include "acad/AcEdInputService.h"

namespace {
int g_entered = 0;
}

CHideVXOsnap::CHideVXOsnap()
{
    AcEdInputService::instance().suspendObjectSnaps();
    ++g_entered;
}

CHideVXOsnap::~CHideVXOsnap() { AcEdInputService::instance().resumeObjectSnaps(); }

bool CHideVXOsnap::IsSuspended() { return AcEdInputService::instance().objectSnapSuspendDepth() > 0; }

int CHideVXOsnap::SuspendCount() { return g_entered; }
