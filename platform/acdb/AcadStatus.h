// Status codes and open modes of the host database.
//
// Only eOk (0) and eWrongObjectType (46) are fixed by what callers compare
// against; the other values are this host's own.
#pragma once

namespace Acad {
enum ErrorStatus : int {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eOutOfRange = 7,
    eInvalidOpenState = 8,
    eKeyNotFound = 15,
    eDuplicateKey = 16,
    eNullObjectId = 20,
    eNullObjectPointer = 21,
    eFileAccessErr = 30,
    eFileNotFound = 31,
    eBadDwgFile = 32,
    eWrongDatabase = 40,
    eNotInDatabase = 41,
    eAlreadyInDb = 42,
    eWrongObjectType = 46,
    eUnknownHandle = 50,
    eRegappIdNotFound = 55,
    eWasErased = 83,
    eWasOpenedForWrite = 86,
    eWasOpenedForRead = 87,
    eWasNotOpenedForWrite = 88,
    eNotOpenForWrite = 89,
    eWasOpenedForNotify = 90,
    eUpgradeRefused = 91,
};
} // namespace Acad

namespace AcDb {
enum OpenMode : int { kForRead = 0, kForWrite = 1, kForNotify = 2 };
} // namespace AcDb

// A readable name of a status, for diagnostics.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus es);
