/*
 * Collects drawn primitives as SVG text together with the world box they cover. Between
 * beginEntity and endEntity, each primitive checks its own numbers and passes its element to add,
 * which buffers it; endEntity then moves the whole buffer into the body or drops it. Primitives
 * read the colour and fill rule from the current style, so beginEntity has to come first. Extents
 * stay in world coordinates, and y is negated only as text is written.
 */
#include "SvgWorldDraw.h"

#include "vxcadbase/GePrecision.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Path points get their y flipped here; circle and text negate y themselves. number turns the -0
// this can produce into 0.
std::string point(double x, double y) { return SvgWorldDraw::number(x) + "," + SvgWorldDraw::number(-y); }

void addExtents(AcDbExtents& into, const AcDbExtents& from)
{
    // An empty box has no corners to add, and the target must stay empty until something real is
    // drawn.
    if (!from.isEmpty()) {
        into.addPoint(from.minPoint());
        into.addPoint(from.maxPoint());
    }
}

// A coordinate or length the picture can show: finite and within the range
// the geometry serves.
bool inRange(double v) { return std::isfinite(v) && std::fabs(v) <= GePrecision::kMaxCoord; }

std::string rgb(double r, double g, double b)
{
    // Holds the hash sign, six digits and the terminator exactly; the clamp in the lambda keeps
    // each channel at two digits.
    char buf[8];
    auto c = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
    return buf;
}

// HSV (hue in degrees) to RGB text.
std::string hsv(double h, double s, double v)
{
    // c is the strongest channel above the common base m, and x the second one, which rises and
    // falls within each 60 degree sector. Hue 30 with s and v at 1 gives hp 0.5, x 0.5 and so
    // #ff8000.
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
    // Works byte by byte: bytes of a multi-byte UTF-8 character are 0x80 or more and pass through
    // unchanged. The unsigned cast below is needed for that, because a signed char would make them
    // negative and turn them into blanks.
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
    if (v == 0)
        return "0"; // also -0
    // The shortest text that reads back as v: 32 bytes hold any double.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminator, so the string's end is taken from r.ptr.
    return std::string(buf, r.ptr);
}

// Names must match exactly and in upper case. HIDDEN at a line width of 10 gives "60 30".
// endEntity also uses the empty result to tell a continuous line from a broken one.
std::string SvgWorldDraw::dashArray(const std::string& linetype, double lineWidth)
{
    // Dash and gap lengths in line widths, as the host's linetypes look.
    struct Pattern {
        const char* name;
        std::vector<double> lengths;
    };
    static const Pattern kPatterns[] = {
        {"DASHED", {12, 6}},
        {"HIDDEN", {6, 3}},
        {"CENTER", {24, 4, 4, 4}},
        {"DASHDOT", {12, 4, 1, 4}},
        {"DOT", {1, 4}},
        {"PHANTOM", {24, 4, 4, 4, 4, 4}},
        {"DIVIDE", {12, 4, 1, 4, 1, 4}},
        {"BORDER", {12, 4, 12, 4, 1, 4}},
    };
    for (const Pattern& p : kPatterns) {
        if (linetype != p.name)
            continue;
        std::string out;
        for (double l : p.lengths)
            out += (out.empty() ? "" : " ") + number(l * lineWidth);
        return out;
    }
    return std::string();
}

std::string SvgWorldDraw::aciColour(int index)
{
    // Index 7, as well as 0 and negative numbers, matches no case or range and ends at the black
    // below.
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
        // The last digit picks the shade: its half selects the brightness, and an odd digit halves
        // the saturation. Index 12 gives hue 0 at 0.8, #cc0000; index 13 is its paler partner,
        // #cc6666.
        const int shade = index % 10;
        static const double value[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
        return hsv(hue, shade % 2 == 0 ? 1.0 : 0.5, value[shade / 2]);
    }
    // Six greys from dark to light: 250 gives #333333 and 255 gives #d9d9d9.
    if (index >= 250 && index <= 255)
        return rgb(0.2 + 0.13 * (index - 250), 0.2 + 0.13 * (index - 250), 0.2 + 0.13 * (index - 250));
    return "#000000";
}

void SvgWorldDraw::beginEntity(const EntityStyle& style)
{
    // An entity still open is finished first, as the resets below would discard its elements.
    if (m_inEntity)
        endEntity();
    m_style = style;
    m_inEntity = true;
    m_entityDrawable = true;
    m_entityBody.clear();
    m_entityExtents = AcDbExtents();
    m_entityPrimitives = 0;
}

void SvgWorldDraw::endEntity()
{
    // Makes a call without an open entity harmless, so nothing is counted twice.
    if (!m_inEntity)
        return;
    m_inEntity = false;
    // Dropping the buffer is enough to leave the entity out: body, extents, linetypes and
    // primitive count have not been touched by it yet.
    if (!m_entityDrawable) {
        ++m_leftOut;
        return;
    }
    // Any positive width would do here, as only whether a pattern exists matters. The attribute
    // and the m_linetypes entry depend on the same test, so a name in that set always has a dash
    // pattern.
    const bool broken = !dashArray(m_style.linetype, 1).empty();
    m_body += "<g class=\"" + escapeXml(m_style.className) + "\" data-layer=\"" + escapeXml(m_style.layer) +
              "\" data-handle=\"" + std::to_string(m_style.handle) + "\" stroke=\"" + m_style.colour + "\"" +
              (broken ? " data-linetype=\"" + escapeXml(m_style.linetype) + "\"" : std::string()) + ">\n";
    m_body += m_entityBody;
    m_body += "</g>\n";
    addExtents(m_extents, m_entityExtents);
    if (broken)
        m_linetypes.insert(m_style.linetype);
    m_primitives += m_entityPrimitives;
    ++m_drawn;
}

void SvgWorldDraw::add(const std::string& element, const AcDbExtents& extents, bool drawable)
{
    if (m_inEntity) {
        // One bad primitive spoils the entity for good: later ones are ignored until the next
        // beginEntity.
        m_entityDrawable = m_entityDrawable && drawable;
        if (!m_entityDrawable)
            return;
        m_entityBody += element;
        addExtents(m_entityExtents, extents);
        ++m_entityPrimitives;
        return;
    }
    // Outside an entity there is no group to spoil, so the single primitive is counted as left
    // out.
    if (!drawable) {
        ++m_leftOut;
        return;
    }
    m_body += element;
    addExtents(m_extents, extents);
    ++m_primitives;
}

std::string SvgWorldDraw::fillAttribute(bool filled) const
{
    if (!filled)
        return " fill=\"none\"";
    // The leading space lets callers append this straight after a closing quote.
    return " fill=\"" + m_style.colour + "\" fill-opacity=\"0.25\"";
}

// Adds only points between a and b, as polyline has already added the ends. The bulge must not be
// zero, because the radius divides by the sine of half the angle; polyline draws such segments as
// lines and never calls this for them.
void SvgWorldDraw::addArcExtents(AcDbExtents& extents, const AcGePoint3d& a, const AcGePoint3d& b, double bulge)
{
    // Points along the arc, finely enough that the box is off by far less
    // than a line width.
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (chord <= 0)
        return;
    // The bulge is the tangent of a quarter of the included angle. From (0,0) to (1000,0) with
    // bulge 1 the angle is half a turn, the radius 500 and the centre (500,0), so the box reaches
    // down to y = -500.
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
        extents.addPoint(AcGePoint3d(cx + radius * std::cos(t), cy + radius * std::sin(t), 0));
    }
}

void SvgWorldDraw::polyline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed,
                            bool filled)
{
    if (points.empty())
        return;
    bool drawable = true;
    AcDbExtents extents;
    for (const auto& p : points) {
        drawable = drawable && inRange(p.x) && inRange(p.y);
        extents.addPoint(AcGePoint3d(p.x, p.y, 0));
    }
    for (double b : bulges)
        drawable = drawable && std::isfinite(b) && std::fabs(b) <= GePrecision::kMaxBulge;
    // The empty element is never written; the call only marks the open entity as not drawable.
    if (!drawable) {
        add(std::string(), AcDbExtents(), false);
        return;
    }
    const bool region = filled || (closed && m_style.fillClosedOutlines);
    std::string d = "M" + point(points[0].x, points[0].y);
    const size_t n = points.size();
    // A closed outline has one more segment, from the last point back to the first, which the
    // modulo below provides.
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const AcGePoint3d& a = points[i];
        const AcGePoint3d& b = points[(i + 1) % n];
        // Missing bulges count as 0, so a short or empty list gives straight segments.
        const double bulge = i < bulges.size() ? bulges[i] : 0.0;
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        // The same radius as in addArcExtents, without trigonometry: chord 1000 with bulge 0.5
        // gives 1000 * 1.25 / 2 = 625. A zero bulge divides by zero here, but the test below turns
        // that segment into a line before the result is used.
        const double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
        // An arc flatter than the served range can show is its chord.
        if (std::fabs(bulge) < 1e-12 || chord <= 0 || !inRange(radius)) {
            // A straight closing segment is left to Z. A curved one has to be written as an arc,
            // because Z draws only a straight line.
            if (!(closed && i + 1 == segments))
                d += " L" + point(b.x, b.y);
            continue;
        }
        // A bulge of 1 is exactly half a turn, so anything above it needs SVG's large-arc flag.
        const int large = std::fabs(bulge) > 1 ? 1 : 0;
        // World counter-clockwise shows counter-clockwise on the flipped
        // picture, which is SVG's negative direction.
        const int sweep = bulge > 0 ? 0 : 1;
        d += " A" + number(radius) + "," + number(radius) + " 0 " + std::to_string(large) + "," +
             std::to_string(sweep) + " " + point(b.x, b.y);
        addArcExtents(extents, a, b, bulge);
    }
    if (closed)
        d += " Z";
    add("<path d=\"" + d + "\"" + fillAttribute(region) + "/>\n", extents, true);
}

void SvgWorldDraw::circle(const AcGePoint3d& center, double radius, bool filled)
{
    // The edges are tested as well as the centre, since a centre within range can still have a rim
    // beyond it.
    const bool drawable = inRange(center.x) && inRange(center.y) && inRange(radius) &&
                          inRange(center.x - radius) && inRange(center.x + radius) &&
                          inRange(center.y - radius) && inRange(center.y + radius);
    AcDbExtents extents;
    if (drawable) {
        extents.addPoint(AcGePoint3d(center.x - radius, center.y - radius, 0));
        extents.addPoint(AcGePoint3d(center.x + radius, center.y + radius, 0));
    }
    add(drawable ? "<circle cx=\"" + number(center.x) + "\" cy=\"" + number(-center.y) + "\" r=\"" + number(radius) +
                       "\"" + fillAttribute(filled || m_style.fillClosedOutlines) + "/>\n"
                 : std::string(),
        extents, drawable);
}

void SvgWorldDraw::text(const AcGePoint3d& position, double height, const CString& text)
{
    if (text.IsEmpty() || !(height > 0))
        return;
    // A rough box: CJK characters are about as wide as high, latin ones about
    // six tenths of it.
    double width = 0;
    // Two latin characters at height 300 count as 360 wide, two CJK ones as 600.
    for (int i = 0; i < text.GetLength(); ++i)
        width += text.GetAt(i) > 0x2e80 ? height : 0.6 * height;
    const bool drawable = inRange(position.x) && inRange(position.y) && inRange(height) &&
                          inRange(position.x + width) && inRange(position.y + height);
    AcDbExtents extents;
    if (drawable) {
        // The position is taken as the lower left corner, with the box growing right and up in
        // world coordinates.
        extents.addPoint(AcGePoint3d(position.x, position.y, 0));
        extents.addPoint(AcGePoint3d(position.x + width, position.y + height, 0));
    }
    // Stroke is switched off because the text would otherwise inherit the group's stroke and have
    // its glyphs outlined; the colour goes into the fill instead.
    add(drawable ? "<text x=\"" + number(position.x) + "\" y=\"" + number(-position.y) + "\" font-size=\"" +
                       number(height) + "\" fill=\"" + m_style.colour + "\" stroke=\"none\">" +
                       escapeXml(text.ToUtf8()) + "</text>\n"
                 : std::string(),
        extents, drawable);
}
