// Names of the parameter sets under which a component keeps its attributes.
#pragma once

class CComParmsSet_ParmName {
public:
    enum ParmType_T {
        ZQ_ParmType = 1,     // takeoff attributes: elevations, thickness, finish components
        Vector_ParmType = 2, // section drawing attributes (side order of a beam, ...)
    };
};
