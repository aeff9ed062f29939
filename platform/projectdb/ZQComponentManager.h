// Component queries of the suite's project database, on the current project.
//
// All members are static and may also be called through Instance(). Without
// a current project, or for an unknown component, every query fails
// cleanly: types and ids are -1, names are empty, int results are 0.
#pragma once

#include "mfc/CString.h"

class CZQComponentManager {
public:
    static CZQComponentManager* Instance();

    // Component type of comId (701 room, 302 wall, ...); -1 when the
    // component is unknown or there is no current project.
    static int GetComType(int comId);
    // Name of the component; empty when unknown.
    static CString GetComName(int comId);
    // Storey of the component. 1 when found; 0 (floorId unchanged) when the
    // component is unknown or belongs to no single storey.
    static int GetFloorId(int comId, int& floorId);
    // Component height in mm (skirting, wainscot). 1 when found; 0 with
    // height unchanged otherwise.
    static int GetComHeight(int comId, double& height);
    // Layer parameters of the component: its own layer name (may be empty:
    // the entity kind's default), colour index and linetype. 1 / 0.
    static int GetComLayerParam(int comId, CString& layerName, int& colourIndex, CString& linetype);

    // Current component and storey of the project; -1 when none.
    static int GetCurComID();
    static int GetCurComType();
    static int GetCurFloorID();
    // Chooses the current component / storey (-1 clears); 0 when the id
    // does not exist or there is no current project.
    static int SetCurComID(int comId);
    static int SetCurFloorID(int floorId);
};
