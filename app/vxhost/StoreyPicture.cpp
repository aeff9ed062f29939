#include "StoreyPicture.h"

#include "HostEntityInfo.h"
#include "SvgWorldDraw.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbFileWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// The colour an entity is drawn in: its own, or its layer's when it is
// "by layer" (256) or "by block" (0); and its layer's linetype.
void entityLook(const AcDbDatabase& db, const AcDbEntity& ent, SvgWorldDraw::EntityStyle& style)
{
    AcDbLayerTableRecord layer;
    const bool hasLayer = db.getLayer(ent.layer(), layer) == Acad::eOk;
    int index = ent.colorIndex();
    if (index <= 0 || index >= 256)
        index = hasLayer ? layer.colorIndex : 7;
    style.colour = SvgWorldDraw::aciColour(std::abs(index)); // a layer switched off keeps its colour here
    CString linetype = hasLayer ? layer.linetype : CString(L"CONTINUOUS");
    linetype.MakeUpper();
    style.linetype = linetype.ToUtf8();
}

} // namespace

StoreyPicture::Result StoreyPicture::render(AcDbDatabase& db, int storeyId, const CString& title)
{
    Result result;
    SvgWorldDraw draw;
    const AcDbObjectIdArray ids = db.modelSpace();
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* obj = nullptr;
        if (db.openObject(obj, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        const AcDbEntity* ent = AcDbEntity::cast(obj);
        if (ent && ent->visibility()) {
            const int storey = HostEntityInfo::storeyOf(*ent);
            if (storey == storeyId || storey == HostEntityInfo::kNoStorey) {
                SvgWorldDraw::EntityStyle style;
                style.className = ent->isA()->name();
                style.layer = ent->layer().ToUtf8();
                style.handle = ent->getHandle().value();
                entityLook(db, *ent, style);
                style.fillClosedOutlines = HostEntityInfo::isAreaEntity(*ent);
                draw.beginEntity(style);
                ent->worldDraw(draw);
                draw.endEntity();
            }
        }
        obj->close();
    }
    result.primitives = draw.primitiveCount();
    result.entities = draw.entitiesDrawn();
    result.leftOut = draw.entitiesLeftOut();

    // viewBox in picture coordinates (y flipped), with a margin of 3% of
    // the larger side.
    double minX = 0, minY = 0, width = 1000, height = 1000;
    const AcDbExtents& ext = draw.extents();
    if (!ext.isEmpty()) {
        const double w = ext.maxPoint().x - ext.minPoint().x;
        const double h = ext.maxPoint().y - ext.minPoint().y;
        const double margin = std::max({w, h, 1.0}) * 0.03;
        minX = ext.minPoint().x - margin;
        minY = -ext.maxPoint().y - margin;
        width = w + 2 * margin;
        height = h + 2 * margin;
    }
    const double stroke = std::max(width, height) / 1000.0;
    const double pixelWidth = 1200.0;
    const double pixelHeight = pixelWidth * height / width;

    std::string& s = result.svg;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + SvgWorldDraw::number(minX) + " " +
         SvgWorldDraw::number(minY) + " " + SvgWorldDraw::number(width) + " " + SvgWorldDraw::number(height) +
         "\" width=\"" + SvgWorldDraw::number(pixelWidth) + "\" height=\"" + SvgWorldDraw::number(pixelHeight) +
         "\">\n";
    s += "<title>" + SvgWorldDraw::escapeXml(title.ToUtf8()) + "</title>\n";
    if (!draw.linetypes().empty()) {
        // Broken linetypes as the layers name them, scaled to the line width.
        s += "<style>\n";
        for (const std::string& linetype : draw.linetypes())
            s += "[data-linetype=\"" + SvgWorldDraw::escapeXml(linetype) + "\"] { stroke-dasharray: " +
                 SvgWorldDraw::dashArray(linetype, stroke) + "; }\n";
        s += "</style>\n";
    }
    s += "<rect x=\"" + SvgWorldDraw::number(minX) + "\" y=\"" + SvgWorldDraw::number(minY) + "\" width=\"" +
         SvgWorldDraw::number(width) + "\" height=\"" + SvgWorldDraw::number(height) + "\" fill=\"#ffffff\"/>\n";
    s += "<g stroke-width=\"" + SvgWorldDraw::number(stroke) +
         "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" font-family=\"sans-serif\">\n";
    s += draw.body();
    s += "</g>\n</svg>\n";
    return result;
}

bool StoreyPicture::write(AcDbDatabase& db, int storeyId, const CString& title, const CString& path, Result& result,
                          CString& error)
{
    result = render(db, storeyId, title);
    return AcDbFileWriter::writeWhole(path, "picture", result.svg, error);
}
