// Suspends the suite's object snaps for a scope (a pick of a point or an
// edge must not jump to a snap). Scopes nest; the snaps come back when the
// outermost one ends, by return or by exception. Nothing is drawn here: the
// input service records, for each prompt, whether snaps were suspended
// (AcEdInputService::history), which is what tests check.
#pragma once

class CHideVXOsnap {
public:
    CHideVXOsnap();
    ~CHideVXOsnap();
    CHideVXOsnap(const CHideVXOsnap&) = delete;
    CHideVXOsnap& operator=(const CHideVXOsnap&) = delete;

    static bool IsSuspended();
    // Scopes entered since the process started (tests).
    static int SuspendCount();
};
