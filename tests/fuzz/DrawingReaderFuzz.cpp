// Fuzz target: the drawing reader. Any text is refused with a message or
// read into a drawing; a drawing read is written, read again and written
// again, and both writings must be the same text (nothing the reader takes
// is lost or changed by a save).
#include "FuzzTarget.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbJsonFiler.h"
#include "acdb/AcDbOpen.h"
#include "vxacentbase/VxAcEntInit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool classes = (VxAcEntInitClasses(), true);
    (void)classes;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CString error;
    auto db = AcDbDrawingFile::readFromText(text, L"fuzz", error);
    if (!db) {
        vxfuzz::require(!error.IsEmpty(), "a refused drawing has a message");
        return 0;
    }
    vxfuzz::require(acdbOpenObjectCount() == 0, "the reader leaves nothing open");
    std::string first;
    try {
        first = AcDbDrawingFile::writeToText(*db);
    } catch (const AcDbFileError& e) {
        // Only a number JSON cannot hold refuses a save, and JSON read none.
        vxfuzz::fail(std::string("a drawing read cannot be written: ") + e.what());
    }
    auto again = AcDbDrawingFile::readFromText(first, L"fuzz (written)", error);
    if (!again)
        vxfuzz::fail("a written drawing does not read back: " + error.ToUtf8());
    vxfuzz::require(AcDbDrawingFile::writeToText(*again) == first, "a read and a save change the drawing");
    return 0;
}
