#include "StoreyPicture.h"

#include "HostEntityInfo.h"
#include "SvgWorldDraw.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbFileWriter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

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

// One row of the legend: a layer drawn in the picture, its colour, whether
// its outlines are filled regions, and how many of its entities were drawn.
struct LegendRow {
    std::string layer;
    std::string colour;
    bool filled = false;
    int entities = 0;
};

// The legend rows in the order their layers were first drawn.
class Legend {
public:
    void add(const SvgWorldDraw::EntityStyle& style)
    {
        auto it = m_index.find(style.layer);
        if (it == m_index.end()) {
            it = m_index.emplace(style.layer, m_rows.size()).first;
            m_rows.push_back({style.layer, style.colour, style.fillClosedOutlines, 0});
        }
        LegendRow& row = m_rows[it->second];
        row.filled = row.filled || style.fillClosedOutlines;
        ++row.entities;
    }
    const std::vector<LegendRow>& rows() const { return m_rows; }

private:
    std::map<std::string, size_t> m_index;
    std::vector<LegendRow> m_rows;
};

} // namespace

StoreyPicture::Result StoreyPicture::render(AcDbDatabase& db, int storeyId, const CString& title)
{
    Result result;
    SvgWorldDraw draw;
    Legend legend;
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
                const int drawnBefore = draw.entitiesDrawn();
                draw.endEntity();
                if (draw.entitiesDrawn() > drawnBefore)
                    legend.add(style);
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

    // The legend: rows under the drawing, in as many columns as its width
    // holds, a swatch and the layer's name with its count per layer drawn,
    // so that rooms and the finish kinds can be told apart. The frame of the
    // drawing itself stays what was drawn.
    const double drawingHeight = height;
    const double font = std::max(width, height) / 60.0;
    const double rowHeight = font * 1.6;
    const double columnWidth = font * 18.0;
    const size_t columns = std::max<size_t>(1, static_cast<size_t>(width / columnWidth));
    const size_t legendRows = (legend.rows().size() + columns - 1) / columns;
    if (legendRows > 0)
        height += rowHeight * (static_cast<double>(legendRows) + 0.5);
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
    s += "</g>\n";
    if (legendRows > 0) {
        s += "<g id=\"legend\" font-family=\"sans-serif\" font-size=\"" + SvgWorldDraw::number(font) +
             "\" stroke-width=\"" + SvgWorldDraw::number(stroke) + "\">\n";
        for (size_t i = 0; i < legend.rows().size(); ++i) {
            const LegendRow& row = legend.rows()[i];
            const double x = minX + font + static_cast<double>(i % columns) * columnWidth;
            const double y = minY + drawingHeight + rowHeight * static_cast<double>(i / columns + 1);
            s += "<rect x=\"" + SvgWorldDraw::number(x) + "\" y=\"" + SvgWorldDraw::number(y - font) +
                 "\" width=\"" + SvgWorldDraw::number(font * 1.5) + "\" height=\"" + SvgWorldDraw::number(font) +
                 "\" stroke=\"" + row.colour + "\" fill=\"" + (row.filled ? row.colour : std::string("none")) +
                 "\"" + (row.filled ? " fill-opacity=\"0.25\"" : "") + "/>\n";
            s += "<text x=\"" + SvgWorldDraw::number(x + font * 2) + "\" y=\"" + SvgWorldDraw::number(y) +
                 "\" fill=\"#000000\">" + SvgWorldDraw::escapeXml(row.layer) + " (" +
                 std::to_string(row.entities) + ")</text>\n";
        }
        s += "</g>\n";
    }
    s += "</svg>\n";
    return result;
}

bool StoreyPicture::write(AcDbDatabase& db, int storeyId, const CString& title, const CString& path, Result& result,
                          CString& error)
{
    result = render(db, storeyId, title);
    return AcDbFileWriter::writeWhole(path, "picture", result.svg, error);
}
