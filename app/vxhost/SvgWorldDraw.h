// A drawing sink that turns entities' primitives into SVG elements.
//
// The picture shows the plan the right way up: world y grows upward, SVG y
// downward, so every point is written as (x, -y). Each entity becomes one
// group (<g>) with its class, layer and handle as attributes and its colour
// as stroke; the primitives drawn between beginEntity and endEntity go into
// it. Regions (filled polylines and circles, and closed outlines of area
// entities) are filled semi-transparent in the same colour. The extents of
// everything drawn are kept for the picture's viewBox.
#pragma once

#include "acdb/AcDbExtents.h"
#include "acdb/AcGiWorldDraw.h"

#include <string>

class SvgWorldDraw : public AcGiWorldDraw {
public:
    struct EntityStyle {
        std::string className;
        std::string layer;      // UTF-8
        unsigned long long handle = 0;
        std::string colour;     // "#rrggbb"
        bool fillClosedOutlines = false; // area entities: closed outlines are regions
    };

    void beginEntity(const EntityStyle& style);
    void endEntity();

    void polyline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed,
                  bool filled) override;
    void circle(const AcGePoint3d& center, double radius, bool filled) override;
    void text(const AcGePoint3d& position, double height, const CString& text) override;

    // World extents of everything drawn (text by an estimate of its box).
    const AcDbExtents& extents() const { return m_extents; }
    // The elements written so far (one <g> per entity).
    const std::string& body() const { return m_body; }
    int primitiveCount() const { return m_primitives; }

    // Text with the XML special characters escaped.
    static std::string escapeXml(const std::string& text);
    // A number for SVG: at most three decimals, no trailing zeros, no "-0".
    static std::string number(double v);
    // RGB of a host colour index (1-255); 7, white or black, is drawn black.
    static std::string aciColour(int index);

private:
    void addArcExtents(const AcGePoint3d& a, const AcGePoint3d& b, double bulge);
    std::string fillAttribute(bool filled) const;

    EntityStyle m_style;
    bool m_inEntity = false;
    std::string m_body;
    AcDbExtents m_extents;
    int m_primitives = 0;
};
