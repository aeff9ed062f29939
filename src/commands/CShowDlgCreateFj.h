// Scope guard of the room options dialog: shows it (creating it on first
// use) for as long as the guard lives and hides it when the scope ends, by
// return or by exception. It holds no data; the guard exists even when the
// dialog could not be made.
#pragma once

class CShowDlgCreateFj {
public:
    CShowDlgCreateFj();
    ~CShowDlgCreateFj();
    CShowDlgCreateFj(const CShowDlgCreateFj&) = delete;
    CShowDlgCreateFj& operator=(const CShowDlgCreateFj&) = delete;
};
