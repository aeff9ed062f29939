// The SVG picture of one storey of a drawing.
//
// Every model-space entity of the storey (and every entity that belongs to
// no storey, such as the host's plain lines) is drawn through its
// worldDraw, in model-space order, coloured by its layer (or by its own
// colour when it has one), dashed as its layer's linetype says. An entity
// with a number the picture cannot show (not finite, or beyond the range
// the geometry serves) is left out and counted. The viewBox is the extents
// of what was drawn with a margin; a legend under it lists each layer drawn
// with its colour (a filled swatch for area finishes) and its number of
// entities.
#pragma once

#include "mfc/CString.h"

#include <string>

class AcDbDatabase;

class StoreyPicture {
public:
    struct Result {
        std::string svg;
        int entities = 0;   // entities drawn
        int leftOut = 0;    // entities that could not be drawn
        int primitives = 0; // paths, circles and texts written
    };

    static Result render(AcDbDatabase& db, int storeyId, const CString& title);
    // render, then an atomic write to path.
    static bool write(AcDbDatabase& db, int storeyId, const CString& title, const CString& path, Result& result,
                      CString& error);
};
