#include "CGUtilDb.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbOpen.h"

CString CGUtilDb::RecoveryFileOf(const CString& drawingFile)
{
    return drawingFile.IsEmpty() ? CString() : drawingFile + L".recover";
}

void CGUtilDb::SaveCurDb()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return;
    const CString own = db->fileName();
    const CString target = RecoveryFileOf(own);
    if (target.IsEmpty()) {
        acutPrintf(L"\n[recovery] the drawing has no file: no recovery copy written");
        return;
    }
    CString error;
    const Acad::ErrorStatus es = AcDbDrawingFile::write(*db, target, error);
    db->setFileName(own); // the drawing still belongs to its own file
    if (es == Acad::eOk)
        acutPrintf(L"\n[recovery] the drawing was saved to %s", target.GetString());
    else
        acutPrintf(L"\n[recovery] no recovery copy: %s", error.GetString());
}
