// One turn-up (起卷) height for every edge of several roofs: the user
// selects roofs ("\n 请选择屋面:") and gives a distance of 0 or more
// ("\n 请输入统一起卷高度:"); Execute writes it to every edge of each roof.
// Esc or Enter at either prompt changes no roof.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "qvlogikernel/CToolCmd.h"

class CMultiSelWmQjOp : public CToolCmd {
public:
    CMultiSelWmQjOp() { Reset(); }
    ~CMultiSelWmQjOp() override = default;

    // 0 when the input was left, else Execute's result.
    int Run() override;
    // 1 with roofs and a height, else 0.
    int Input() override;
    // Writes the height to every edge of the selected roofs; 1.
    int Execute() override;
    // Empty roof list, height 0.0.
    void Reset() override;

    const AcArray<AcDbObjectId>& GetRoofs() const { return m_roofs; }
    double GetHeight() const { return m_height; }

private:
    AcArray<AcDbObjectId> m_roofs;
    double m_height = 0.0;
};
