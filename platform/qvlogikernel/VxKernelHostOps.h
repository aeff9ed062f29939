// The kernel's own operations for the hosts of the drawing, and the small
// tests they share.
//
// VxKernelInitHostOps makes and registers, under their operation kinds:
// walls (0), columns (1), doors and wall openings (12), slabs (20) and beams
// (27), so that queries by kind (ZQPubFun::GetObjsOfKey, GetObjsSuitGjOp,
// GetGJOpSuitable) find the drawing's hosts. The kernel owns these objects;
// VxKernelReleaseHostOps unregisters and deletes them.
#pragma once

#include "acdb/AcDbObjectId.h"

class AcRxClass;
struct resbuf;

// Registers the entity classes and the five host operations. Calling it
// again does nothing more. 1 when every host kind holds the kernel's
// operation; 0 when a kind was already taken by another operation (that
// operation stays, the kernel's is not registered under it).
int VxKernelInitHostOps();
// Unregisters and deletes the host operations made by VxKernelInitHostOps.
void VxKernelReleaseHostOps();

namespace VxKernelHostOps {

// A live object of class cls or a class derived from it, opened for read to
// tell (and closed again).
int IsEntityOfClass(const AcDbObjectId& id, const AcRxClass* cls);
// The type is family*100+1 to family*100+99.
int IsComTypeOfFamily(int comType, int family);
// A new selection filter: one group-0 entry with the DXF names of cls and of
// every registered class derived from it, joined by commas. The caller frees
// it (acutRelRb). 1 when built.
int BuildClassFilter(const AcRxClass* cls, resbuf*& filter);

} // namespace VxKernelHostOps
