// What the line-finish builders share: the current component checked
// against the kind of finish a builder makes, and the duplicate keys of
// wall finishes.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "qvlogikernel/CEraseEnt.h"
#include "vxcadbase/CGeBorder.h"

class AcDbDatabase;

namespace DeLogic {

// The finishes a builder makes, by the component types that fit it.
enum class LineDeKind {
    WallDe,      // 703 to 706: any wall-finish component
    PoleDe,      // 707
    Bwc,         // 712
    AlongLine,   // 703 to 707: the drawn-line road sorts them itself
};

// 1 when a component of type comType makes finishes of the kind.
bool IsComOfKind(LineDeKind kind, int comType);
// The message for a component that does not fit the kind.
void PrintWrongComKind(LineDeKind kind, int comId);
// The project's current component for a builder of the kind: 0 without a
// message when none is chosen (id 0 or less); 0 with the message when its
// type does not fit; else its id, and comType its type.
int CurrentLineDeCom(LineDeKind kind, int& comType);
// Duplicate keys of wall finishes, in the order they are checked: 705, 704.
AcArray<int> WallDeDupTypes();
// Every border of borders attached to nothing.
void ClearAttach(CArray<CGeBorder>& borders);
// The host's working drawing, where the builders make their finishes.
AcDbDatabase* WorkingDb();
// The borders of the outer-wall outline of db on shown storeys: the wall
// model's outline entities (lines, arcs, polylines) and the outline
// entities of the suite (CVxAcWQWBX), one border per segment, each
// attached to its entity, in entity order. Null segments are left out.
CArray<CGeBorder> OuterOutlineBorders(AcDbDatabase* db);

// A finish on each piece by make (true when made), then removeRepeated on
// the new ids (it erases the existing finishes they repeat); the new ids
// are appended to ids. The finishes made go again if a step throws.
template <class Make, class RemoveRepeated>
void MakeOnPieces(const CArray<CGeBorder>& pieces, Make make, RemoveRepeated removeRepeated,
                  AcArray<AcDbObjectId>& ids)
{
    CEraseEnt made;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        AcDbObjectId id;
        if (make(pieces[i], id))
            made.Append(id);
    }
    AcArray<AcDbObjectId> fresh = made.GetIds();
    removeRepeated(fresh);
    made.Release();
    ids.append(fresh);
}

} // namespace DeLogic
