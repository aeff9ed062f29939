// The suite's database utilities: the recovery save of a crashed command.
//
// SaveCurDb writes the working drawing to "<its file>.recover" beside it
// (atomically, through the drawing file writer) and never over the drawing
// itself, which keeps the state of its last save; the working drawing's own
// file name is left as it was. A drawing without a file is not saved. The
// outcome is printed on the command line.
#pragma once

#include "mfc/CString.h"

class CGUtilDb {
public:
    static void SaveCurDb();
    // The recovery file of a drawing file ("" for no file).
    static CString RecoveryFileOf(const CString& drawingFile);
};
