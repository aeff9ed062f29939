// One scripted answer to the host's user input, and its text form.
//
// Answers wait in the input service's queue (AcEdInputService) until a
// prompt, a message box or a dialog takes them. Typed answers (numbers,
// points, keywords, text) are kept as the text the user would type and are
// read by the prompt that takes them, as the host reads a typed line: "12"
// is an integer at an integer prompt, a real at a real prompt and text at a
// text prompt. Ids in the text form are the 64-bit values of object ids of
// the working database (decimal) or handles (hexadecimal); they are
// resolved against the working database when the answer is taken.
//
// Text form, one answer per line (words are case-insensitive; a value with
// spaces is written in double quotes, with \" and \\ inside):
//
//   point X,Y[,Z]          typed coordinates; "@DX,DY[,DZ]" is relative to
//                          the prompt's base point
//   int N | real R | dist R
//   kword WORD             typed keyword (also: keyword WORD)
//   string [TEXT]          typed text: the rest of the line, verbatim, or
//                          one quoted value (also: text TEXT)
//   entity ID [X,Y[,Z]]    pick of an entity (at the point, else at the
//                          centre of its extents); handle HEX [X,Y[,Z]] too
//   select all [type=PATTERN] [layer=PATTERN]
//   select ids ID...  |  select handles HEX...
//   select window X,Y X,Y  |  select crossing X,Y X,Y  |  select view
//   select none            Enter at "Select objects:" (nothing selected)
//   none | enter           Enter with nothing typed
//   cancel | esc           Esc
//   msgbox ok|cancel|yes|no|abort|retry|ignore|tryagain|continue
//   dialog IDD|* ACTION... a modal dialog's user: ACTION is ID=VALUE (set
//                          a control), click ID, ok, cancel; for VALUE see
//                          CDialogAction (check 0/1/2, radio 1, edit text,
//                          combo #index, @itemdata or an item's text)
//   options IDD ACTION...  the user changes a modeless dialog that is open,
//                          before the next prompt takes its answer
//
// One selection answer is one whole selection (it ends "Select objects:").
#pragma once

#include "acge/AcGePoint3d.h"
#include "mfc/AfxUiAnswers.h"
#include "mfc/CString.h"

#include <cstdint>
#include <optional>
#include <vector>

class AcDbDatabase;

struct AcEdInputAnswer {
    enum Kind { Typed, Pick, Selection, None, Cancel, MessageBox, Dialog, DialogOptions };
    enum SelectionMode { SelectAll, SelectIds, SelectWindow, SelectCrossing, SelectView, SelectNone };

    Kind kind = None;
    CString text; // what was typed (Typed), or how the answer reads (others)

    // Pick and Selection (ids): object id values, resolved in db (null: the
    // working database when the answer is taken).
    std::vector<std::uint64_t> ids;
    AcDbDatabase* db = nullptr;
    std::optional<AcGePoint3d> pickPoint;
    SelectionMode selection = SelectNone;
    AcGePoint3d corner1, corner2;
    CString typePattern, layerPattern; // extra restriction of "select all"

    bool fromTerminal = false; // typed at an interactive source (not echoed again)

    int button = 0;       // MessageBox
    CDialogAnswer dialog; // Dialog, DialogOptions

    // Parses one line of the text form; false with a message on a bad line.
    static bool fromText(const CString& line, AcEdInputAnswer& answer, CString& error);
    // "X,Y" or "X,Y,Z" (no relative form).
    static bool parsePoint(const CString& text, AcGePoint3d& pt);
};
