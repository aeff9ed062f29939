// What the host needs to know about an entity beyond the host's own object
// model: the storey it stands on and whether it is a region (area entity).
#pragma once

class AcDbEntity;

namespace HostEntityInfo {

// Entities that belong to no storey (the host's own lines, arcs and
// polylines).
constexpr int kNoStorey = -1;

// The storey id a suite entity carries (its floor id; 0 when it was never
// set); kNoStorey for the host's own entities. The entity must be open.
int storeyOf(const AcDbEntity& entity);

// True for the suite's area entities (rooms, floors, ceilings, roofs), whose
// closed outlines are drawn as regions.
bool isAreaEntity(const AcDbEntity& entity);

} // namespace HostEntityInfo
