// Project-wide switches that the suite's commands share while the host runs:
// whether floor turn-up heights are drawn, and whether exploding entities
// is permitted. They live in memory only and start off (0).
#pragma once

class CProjectVar {
public:
    static CProjectVar* Instance();

    void SetLdmQjgdShow(int show) { m_ldmQjgdShow = show != 0 ? 1 : 0; }
    int IsLdmQjgdShow() const { return m_ldmQjgdShow; }
    void SetPermitExplode(int permit) { m_permitExplode = permit != 0 ? 1 : 0; }
    int IsPermitExplode() const { return m_permitExplode; }

private:
    CProjectVar() = default;

    int m_ldmQjgdShow = 0;
    int m_permitExplode = 0;
};
