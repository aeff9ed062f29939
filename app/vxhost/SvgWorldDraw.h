// A drawing sink that turns entities' primitives into SVG elements.
//
// The picture shows the plan the right way up: world y grows upward, SVG y
// downward, so every point is written as (x, -y). Each entity becomes one
// group (<g>) with its class, layer and handle as attributes and its colour
// as stroke; the primitives drawn between beginEntity and endEntity go into
// it. Regions (filled polylines and circles, and closed outlines of area
// entities) are filled semi-transparent in the same colour. An entity drawn
// in a broken linetype carries it (data-linetype) for the picture's style.
//
// An entity is drawn whole or not at all: one whose primitives hold a
// number that is not finite or a coordinate beyond the range the geometry
// serves (GePrecision::kMaxCoord) is left out and counted, so the extents
// of what was drawn, kept for the picture's viewBox, frame the entities
// the picture shows. Numbers are written exactly enough to read back.
#pragma once

#include "acdb/AcDbExtents.h"
#include "acdb/AcGiWorldDraw.h"

#include <set>
#include <string>

class SvgWorldDraw : public AcGiWorldDraw {
public:
    struct EntityStyle {
        std::string className;
        std::string layer;      // UTF-8
        unsigned long long handle = 0;
        std::string colour;     // "#rrggbb"
        bool fillClosedOutlines = false; // area entities: closed outlines are regions
        std::string linetype;   // the layer's linetype name, upper case
    };

    void beginEntity(const EntityStyle& style);
    void endEntity();

    void polyline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed,
                  bool filled) override;
    void circle(const AcGePoint3d& center, double radius, bool filled) override;
    void text(const AcGePoint3d& position, double height, const CString& text) override;

    // World extents of everything drawn (text by an estimate of its box).
    const AcDbExtents& extents() const { return m_extents; }
    // The elements written so far (one <g> per entity drawn).
    const std::string& body() const { return m_body; }
    int primitiveCount() const { return m_primitives; }
    int entitiesDrawn() const { return m_drawn; }
    // Entities left out: a number not finite or beyond the served range.
    int entitiesLeftOut() const { return m_leftOut; }
    // Broken linetypes of the entities drawn.
    const std::set<std::string>& linetypes() const { return m_linetypes; }

    // Text with the XML special characters escaped.
    static std::string escapeXml(const std::string& text);
    // A number for SVG: the shortest text that reads back as the same
    // double, no "-0". Not-finite numbers never reach it (such entities are
    // left out); they give "0".
    static std::string number(double v);
    // The SVG dash pattern of a host linetype for a line width, "" for a
    // continuous or unknown linetype.
    static std::string dashArray(const std::string& linetype, double lineWidth);
    // RGB of a host colour index (1-255); 7, white or black, is drawn black.
    static std::string aciColour(int index);

private:
    static void addArcExtents(AcDbExtents& extents, const AcGePoint3d& a, const AcGePoint3d& b, double bulge);
    std::string fillAttribute(bool filled) const;
    // A primitive's element, its extents and whether all its numbers can
    // be drawn: kept with the open entity (which it may spoil), or drawn
    // alone outside an entity.
    void add(const std::string& element, const AcDbExtents& extents, bool drawable);

    EntityStyle m_style;
    bool m_inEntity = false;
    bool m_entityDrawable = true;
    std::string m_entityBody;     // the open entity's elements
    AcDbExtents m_entityExtents;  // and their extents
    int m_entityPrimitives = 0;
    std::string m_body;
    AcDbExtents m_extents;
    int m_primitives = 0;
    int m_drawn = 0;
    int m_leftOut = 0;
    std::set<std::string> m_linetypes;
};
