// What the host needs to know about an entity beyond the host's own object
// model: the storey it stands on and whether it is a region (area entity).
#pragma once

class AcDbEntity;

namespace HostEntityInfo {

// Entities that belong to no storey (the host's own lines, arcs and
// polylines).
constexpr int kNoStorey = -1;

// The storey of a suite entity as the kernel reads it: its floor id when
// set, else the storey of its component in the current project (finishes
// made by the module carry their storey through their component); 0 when
// neither is known. kNoStorey for the host's own entities. The entity must
// be open.
int storeyOf(const AcDbEntity& entity);

// True for the suite's area entities (rooms, floors, ceilings, roofs), whose
// closed outlines are drawn as regions.
bool isAreaEntity(const AcDbEntity& entity);

} // namespace HostEntityInfo
