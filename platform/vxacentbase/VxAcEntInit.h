// Registration of the suite's entity classes.
//
// VxAcEntInitClasses() registers every class of this library (and the
// elevation records' run-time classes), so that the drawing reader finds
// them by their DXF names. Call it once at start-up, before a drawing is
// read; calling it again does nothing more.
#pragma once

void VxAcEntInitClasses();
