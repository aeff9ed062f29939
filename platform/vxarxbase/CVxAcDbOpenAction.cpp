#include "CVxAcDbOpenAction.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbOpen.h"
#include "mfc/WideFormat.h"

CVxAcDbOpenAction::~CVxAcDbOpenAction() { CloseAction(); }

Acad::ErrorStatus CVxAcDbOpenAction::OpenObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode,
                                                bool openErased, const CString& file, int line)
{
    CloseAction();
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased);
    if (es != Acad::eOk) {
        AcEdDiagnosticLog::instance().append(WideFormat(L"open of object %llu failed: %s (%s, <file:%s>,<Line:%d>)\n",
                                                        static_cast<unsigned long long>(id.asOldId()),
                                                        acadErrorStatusText(es), mode == AcDb::kForWrite ? L"write" : L"read",
                                                        static_cast<const wchar_t*>(file), line));
        return es;
    }
    m_obj = opened;
    obj = opened;
    return Acad::eOk;
}

void CVxAcDbOpenAction::CloseAction()
{
    if (m_obj) {
        AcDbObject* o = m_obj;
        m_obj = nullptr;
        o->close();
    }
}
