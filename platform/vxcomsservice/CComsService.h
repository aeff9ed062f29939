// The suite's component service on the current project: layer parameters
// and display attributes of a component, and the base elevation and
// elevation mode of a storey.
//
// All members are static and may also be called through Instance(). Without
// a current project, or for an unknown component or storey, every call gives
// 0 and leaves its outputs as they were.
#pragma once

#include "GjLayerParam_T.h"

#include "vxbaseclass/CParms.h"

class CComsService {
public:
    // The storey argument that means the project's current storey.
    static constexpr int kCurrentFloor = -1000;

    static CComsService* Instance();

    // Fills the record from the component's layer parameters: its layer name
    // (empty when the component uses its kind's default layer), colour and
    // linetype. A colour index outside 0..256 or an empty linetype leaves the
    // record's value. The project keeps one layer record per component, the
    // same on every storey, so floorId is not consulted. 1 / 0 (record
    // unchanged).
    static int GetGjLayerParamByComId(int comId, ZQPubCls::GjLayerParam_T& param, int floorId = kCurrentFloor);
    // The same for the project's current component.
    static int GetCurGjLayerParam(ZQPubCls::GjLayerParam_T& param, int floorId = kCurrentFloor);

    // Base elevation of a storey (its bottom elevation in project
    // coordinates, mm, rounded to an integer) and the elevation mode of the
    // component type: absFlag 1 when elevations of that type are shown and
    // entered as project elevations, 0 when relative to the storey. floorId
    // kCurrentFloor is the current storey. 1 / 0 (outputs unchanged) when the
    // storey is unknown or the project's elevation mode is not 0 or 1.
    static int GetFloorBGInfo_ComType(int comType, int floorId, int& baseBg, int& absFlag);
    // The same; the name the storey-elevation dialogs use.
    static int GetCurFloorBGInfo_ComType(int comType, int floorId, int& baseBg, int& absFlag);

    // The display attributes of a component: parms is emptied, then gets one
    // parameter per display key of the component's type (in display order)
    // that the component has, named by the attribute key, its value the
    // translated attribute text. 1 (possibly an empty list) / 0 for an
    // unknown component.
    static int GetGJDisAttParm(int comId, CParms& parms);
};
