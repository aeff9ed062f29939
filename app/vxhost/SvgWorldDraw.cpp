#include "SvgWorldDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string point(double x, double y) { return SvgWorldDraw::number(x) + "," + SvgWorldDraw::number(-y); }

std::string rgb(double r, double g, double b)
{
    char buf[8];
    auto c = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
    return buf;
}

// HSV (hue in degrees) to RGB text.
std::string hsv(double h, double s, double v)
{
    const double c = v * s;
    const double hp = std::fmod(h, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const double m = v - c;
    return rgb(r + m, g + m, b + m);
}

} // namespace

std::string SvgWorldDraw::escapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // Control characters other than tab and line ends are not allowed in XML.
            if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
                out += ' ';
            else
                out += ch;
        }
    }
    return out;
}

std::string SvgWorldDraw::number(double v)
{
    if (!std::isfinite(v))
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (s == "-0" || s.empty())
        s = "0";
    return s;
}

std::string SvgWorldDraw::aciColour(int index)
{
    switch (index) {
    case 1: return "#ff0000";
    case 2: return "#c8b400"; // yellow, darkened to show on white
    case 3: return "#00a000";
    case 4: return "#00a0c8";
    case 5: return "#0000ff";
    case 6: return "#c800c8";
    case 8: return "#808080";
    case 9: return "#a0a0a0";
    default: break;
    }
    if (index >= 10 && index <= 249) {
        // The host's colour wheel: ten shades for every 15 degrees of hue.
        const double hue = (index / 10 - 1) * 15.0;
        const int shade = index % 10;
        static const double value[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
        return hsv(hue, shade % 2 == 0 ? 1.0 : 0.5, value[shade / 2]);
    }
    if (index >= 250 && index <= 255)
        return rgb(0.2 + 0.13 * (index - 250), 0.2 + 0.13 * (index - 250), 0.2 + 0.13 * (index - 250));
    return "#000000";
}

void SvgWorldDraw::beginEntity(const EntityStyle& style)
{
    if (m_inEntity)
        endEntity();
    m_style = style;
    m_inEntity = true;
    m_body += "<g class=\"" + escapeXml(style.className) + "\" data-layer=\"" + escapeXml(style.layer) +
              "\" data-handle=\"" + std::to_string(style.handle) + "\" stroke=\"" + style.colour + "\">\n";
}

void SvgWorldDraw::endEntity()
{
    if (!m_inEntity)
        return;
    m_body += "</g>\n";
    m_inEntity = false;
}

std::string SvgWorldDraw::fillAttribute(bool filled) const
{
    if (!filled)
        return " fill=\"none\"";
    return " fill=\"" + m_style.colour + "\" fill-opacity=\"0.25\"";
}

void SvgWorldDraw::addArcExtents(const AcGePoint3d& a, const AcGePoint3d& b, double bulge)
{
    // Points along the arc, finely enough that the box is off by far less
    // than a line width.
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (chord <= 0)
        return;
    const double angle = 4 * std::atan(bulge); // included angle, counter-clockwise positive
    const double half = std::fabs(angle) / 2;
    const double radius = chord / (2 * std::sin(half));
    // The centre lies on the chord's left for a counter-clockwise arc (on
    // its right once the arc passes half a turn, where cos turns negative).
    const double nx = -(b.y - a.y) / chord, ny = (b.x - a.x) / chord;
    const double h = radius * std::cos(half) * (bulge > 0 ? 1 : -1);
    const double cx = (a.x + b.x) / 2 + nx * h;
    const double cy = (a.y + b.y) / 2 + ny * h;
    const double a0 = std::atan2(a.y - cy, a.x - cx);
    const int steps = 64;
    for (int i = 1; i < steps; ++i) {
        const double t = a0 + angle * i / steps;
        m_extents.addPoint(AcGePoint3d(cx + radius * std::cos(t), cy + radius * std::sin(t), 0));
    }
}

void SvgWorldDraw::polyline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed,
                            bool filled)
{
    if (points.empty())
        return;
    ++m_primitives;
    const bool region = filled || (closed && m_style.fillClosedOutlines);
    std::string d = "M" + point(points[0].x, points[0].y);
    const size_t n = points.size();
    const size_t segments = closed ? n : n - 1;
    for (const auto& p : points)
        m_extents.addPoint(AcGePoint3d(p.x, p.y, 0));
    for (size_t i = 0; i < segments; ++i) {
        const AcGePoint3d& a = points[i];
        const AcGePoint3d& b = points[(i + 1) % n];
        const double bulge = i < bulges.size() ? bulges[i] : 0.0;
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        if (std::fabs(bulge) < 1e-12 || chord <= 0) {
            if (!(closed && i + 1 == segments))
                d += " L" + point(b.x, b.y);
            continue;
        }
        const double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
        const int large = std::fabs(bulge) > 1 ? 1 : 0;
        // World counter-clockwise shows counter-clockwise on the flipped
        // picture, which is SVG's negative direction.
        const int sweep = bulge > 0 ? 0 : 1;
        d += " A" + number(radius) + "," + number(radius) + " 0 " + std::to_string(large) + "," +
             std::to_string(sweep) + " " + point(b.x, b.y);
        addArcExtents(a, b, bulge);
    }
    if (closed)
        d += " Z";
    m_body += "<path d=\"" + d + "\"" + fillAttribute(region) + "/>\n";
}

void SvgWorldDraw::circle(const AcGePoint3d& center, double radius, bool filled)
{
    ++m_primitives;
    m_extents.addPoint(AcGePoint3d(center.x - radius, center.y - radius, 0));
    m_extents.addPoint(AcGePoint3d(center.x + radius, center.y + radius, 0));
    m_body += "<circle cx=\"" + number(center.x) + "\" cy=\"" + number(-center.y) + "\" r=\"" + number(radius) +
              "\"" + fillAttribute(filled || m_style.fillClosedOutlines) + "/>\n";
}

void SvgWorldDraw::text(const AcGePoint3d& position, double height, const CString& text)
{
    if (text.IsEmpty() || !(height > 0))
        return;
    ++m_primitives;
    // A rough box: CJK characters are about as wide as high, latin ones about
    // six tenths of it.
    double width = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        width += text.GetAt(i) > 0x2e80 ? height : 0.6 * height;
    m_extents.addPoint(AcGePoint3d(position.x, position.y, 0));
    m_extents.addPoint(AcGePoint3d(position.x + width, position.y + height, 0));
    m_body += "<text x=\"" + number(position.x) + "\" y=\"" + number(-position.y) + "\" font-size=\"" +
              number(height) + "\" fill=\"" + m_style.colour + "\" stroke=\"none\">" + escapeXml(text.ToUtf8()) +
              "</text>\n";
}
