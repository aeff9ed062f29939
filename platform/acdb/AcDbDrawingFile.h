// The drawing file: a whole database as versioned JSON.
//
//   { "format": "vx-drawing", "version": 1, "handseed": N,
//     "layers":  [ {"name", "color", "linetype", "off", "frozen"} ],
//     "regapps": [ "name", ... ],
//     "storeys": [ {"id", "name"} ],
//     "objects": [ {"handle", "class", "modelSpace", <class sections>} ] }
//
// Objects keep their handles, so ids, and every reference between objects,
// survive a save and a load unchanged. Model-space objects are listed in
// model-space order.
//
// Reading is all or nothing: a broken file yields no database and a message
// that names the file and the JSON path of the fault. Besides the syntax
// and the kinds of values, the reader checks what the database itself
// guarantees: every handle read as a reference names an object of the
// file (of the class the reference asks for), entities lie on layers of the
// layer table, extended data belongs to registered applications, storey
// ids and the keys of each JSON object are unique, and the handle seed
// passes every handle. Only a regular file of at most 1 GiB is read
// (AcDbInputFile). The objects are read one by one as the parser reaches
// them and the text is never held whole, and writing streams object by
// object, so memory stays near the size of the database itself.
//
// Writing goes through AcDbFileWriter: a temporary file beside the target
// that replaces it only when complete, keeping the file's mode, group and
// links; a drawing that cannot be written whole is not written at all.
#pragma once

#include "AcDbDatabase.h"
#include "mfc/CString.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class AcDbDrawingFile {
public:
    static constexpr const char* kFormat = "vx-drawing";
    static constexpr int kVersion = 1;

    static std::unique_ptr<AcDbDatabase> read(const CString& path, CString& error);
    static std::unique_ptr<AcDbDatabase> readFromText(const std::string& text, const CString& sourceName,
                                                      CString& error);
    static Acad::ErrorStatus write(const AcDbDatabase& db, const CString& path, CString& error);
    // Throws AcDbFileError (with the place) for a drawing that JSON cannot
    // hold: a number that is not finite.
    static std::string writeToText(const AcDbDatabase& db);

private:
    template <class Input>
    static std::unique_ptr<AcDbDatabase> readDrawing(Input&& input, const CString& sourceName, CString& error);
    // Model-space objects in model-space order, then the others by handle;
    // true for those in model space.
    static std::vector<std::pair<const AcDbObject*, bool>> objectsInFileOrder(const AcDbDatabase& db);
};
