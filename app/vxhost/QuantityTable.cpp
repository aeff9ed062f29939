/*
 * Turns the parameter objects that CreateCalParm builds into rows of text and running totals, then
 * prints them as CSV or as a short summary. collect is the one step that reads the drawing; csv,
 * write and totalsText work from the rows, kind order and totals it filled, so they can be called
 * in any order and repeated. Each row has one cell per name in kHeader, addressed by a fixed
 * index, and a cell that does not apply to an entity stays empty. Lengths and areas are measured
 * in millimetres and converted to m and m² as they are stored.
 */
#include "QuantityTable.h"

#include "acdb/AcDbEntity.h"
#include "acdb/AcDbOpen.h"
#include "qvlogikernel/CDataTransportManager.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"
#include "vxcalparm/VxCalParm.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

// The position of a name is the index collect writes to as row[n], so inserting or moving a column
// means renumbering those assignments. Cells 4 and 5, for instance, are low_mm and high_mm.
const char* const kHeader[] = {"kind", "handle", "com_id", "com_type", "low_mm", "high_mm", "length_m",
                               "area_m2", "deducted_m2", "elevation_mm", "tilted", "host", "room_com_id",
                               "off_face", "move_mm", "turn_ups", "detail"};

// The text is both the row's first cell and the key of the totals. An unlisted type keeps its
// number, so 720 becomes "finish 720" and gets its own total instead of sharing one with other
// unlisted types.
std::string KindName(int comType)
{
    switch (comType) {
    case 701: return "room";
    case 702: return "floor";
    case 703: return "skirting";
    case 704: return "wall finish";
    case 705: return "exterior wall finish";
    case 706: return "wainscot";
    case 707: return "column finish";
    case 710: return "ceiling";
    case 711: return "roof";
    case 712: return "insulation";
    case 713: return "beam finish";
    default: return "finish " + std::to_string(comType);
    }
}

std::string Num(double v, int decimals = 3)
{
    // An empty cell tells an unmeasured value (NaN) apart from a real 0.000.
    if (!std::isfinite(v))
        return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // With three decimals -0.0002 prints as -0.000, and the sign is dropped so that it reads as
    // zero. The two spellings match the precisions used here, 3 and 0; another precision would
    // need its own.
    if (s == "-0.000" || s == "-0")
        s = s.substr(1);
    return s;
}

std::string Hex(const AcDbHandle& h)
{
    if (h.isNull())
        return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(h.value()));
    return buf;
}

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string Field(const std::string& s)
{
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    // Inner quotes are doubled, so the text 5" wide goes out as "5"" wide".
    std::string out = "\"";
    for (char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

double OutlineArea(const AcDbPolyline& outline)
{
    if (outline.numVerts() < 3)
        return 0.0;
    CGeArea area;
    area.ResignFrom(outline);
    // The sign is removed so that holes add up and can be subtracted whatever sign GetArea gives
    // them.
    return std::abs(area.GetArea());
}

template <class T>
std::string Join(const std::vector<T>& values, int decimals)
{
    std::string out;
    for (const T& v : values)
        out += (out.empty() ? "" : " ") + Num(static_cast<double>(v), decimals);
    return out;
}

} // namespace

QuantityTable QuantityTable::collect(AcDbDatabase& db)
{
    QuantityTable table;
    AcArray<AcDbObjectId> ids;
    ZQPubFun::GetAllEnt(&db, ids);
    for (const AcDbObjectId& id : ids) {
        // Declared inside the loop so that a message from one entity cannot turn up on the next.
        CString error;
        std::unique_ptr<CVxEntParm> parm = CDataTransportManager::Instance()->CreateCalParm(id, error);
        std::vector<std::string> row(std::size(kHeader));
        row[1] = Hex(id.handle());
        if (!parm) {
            if (error.IsEmpty())
                continue;
            // An error row keeps the entity's own handle and skips the totals, so rowCount can
            // exceed the sum of the counts.
            row[0] = "error";
            row[16] = error.ToUtf8();
            table.m_rows.push_back(row);
            continue;
        }
        const std::string kind = KindName(parm->GetComtype());
        row[0] = kind;
        row[1] = Hex(parm->GetHandle());
        row[2] = std::to_string(parm->GetComId());
        row[3] = std::to_string(parm->GetComtype());
        row[4] = Num(parm->GetBGLowMost());
        row[5] = Num(parm->GetBGHighMost());
        // NaN means not measured: the isfinite tests below then leave the cells empty and the
        // totals untouched.
        double length = NAN, area = NAN, deducted = 0.0;
        for (int i = 0; i < parm->GetBDCount(); ++i)
            deducted += OutlineArea(parm->GetBDAt(i));

        if (auto* lineParm = dynamic_cast<COneLineEntParm*>(parm.get())) {
            row[11] = Hex(lineParm->m_hostHandle);
            // A beam is also a COneLineEntParm, but its length comes from its own border instead
            // of start, end and bulge.
            if (auto* beam = dynamic_cast<CLiangDerocateParm*>(lineParm)) {
                length = beam->m_beamBorder.GetLength();
                row[16] = beam->m_lineInfo.ToUtf8();
            } else {
                length = CGeBorder(lineParm->m_start, lineParm->m_end, lineParm->m_bulge).GetLength();
            }
            if (auto* wallDe = dynamic_cast<CWallDerocateParm*>(lineParm)) {
                row[12] = std::to_string(wallDe->m_roomComId);
                row[13] = std::to_string(wallDe->m_offFace);
                row[14] = Num(wallDe->m_moveVector.length());
                row[10] = std::to_string(wallDe->m_slanted);
            } else if (auto* bwc = dynamic_cast<CBwcParm*>(lineParm)) {
                row[13] = std::to_string(bwc->m_offFace);
                row[14] = Num(bwc->m_moveVector.length());
                row[10] = std::to_string(bwc->m_slanted);
            } else if (auto* pole = dynamic_cast<CPoleDerocateParm*>(lineParm)) {
                row[12] = std::to_string(pole->m_roomComId);
                row[10] = std::to_string(pole->m_slanted);
            }
            row[6] = Num(length / 1000.0);
        } else if (auto* room = dynamic_cast<CRoomParm*>(parm.get())) {
            // A room sets neither length nor area, so it adds only to the count of its kind. The
            // commas in this text make Field quote the cell.
            row[16] = std::to_string(room->m_ceilings.size()) + " ceilings, " + (room->m_floor.isNull() ? "no" : "1") +
                      " floor, " + std::to_string(room->m_wallDes.size()) + " wall finishes";
        } else if (auto* roof = dynamic_cast<CRoofParm*>(parm.get())) {
            if (!roof->m_subParms.empty()) {
                const CRoofSubParm& sub = *roof->m_subParms.front();
                area = OutlineArea(sub.m_outline) - deducted;
                // A leaning surface has no single elevation, so its cell stays empty.
                row[9] = sub.m_lean ? "" : Num(sub.m_elevation);
                row[10] = std::to_string(sub.m_lean);
                row[12] = std::to_string(sub.m_roomComId);
                row[15] = Join(sub.m_qj, 3);
            }
        } else if (auto* areaParm = dynamic_cast<CAreaEntParm*>(parm.get())) {
            area = OutlineArea(areaParm->m_outline) - deducted;
            row[9] = areaParm->m_lean ? "" : Num(areaParm->m_elevation);
            row[10] = std::to_string(areaParm->m_lean);
            row[12] = std::to_string(areaParm->m_roomComId);
            if (auto* floor = dynamic_cast<CFloorParm*>(areaParm))
                row[15] = Join(floor->m_qj, 0);
        }
        // The area is already net of holes. A 4000 by 3000 outline with one 1000 by 1000 hole
        // gives 11.000 in cell 7 and 1.000 in cell 8.
        if (std::isfinite(area)) {
            row[7] = Num(area / 1e6);
            row[8] = Num(deducted / 1e6);
        }

        // Must come before the operator[] below, which creates the entry and would make every kind
        // look known.
        if (!table.m_totals.count(kind))
            table.m_kindOrder.push_back(kind);
        Totals& t = table.m_totals[kind];
        ++t.count;
        if (std::isfinite(length))
            t.length += length / 1000.0;
        if (std::isfinite(area))
            t.area += area / 1e6;
        table.m_rows.push_back(row);
    }
    return table;
}

std::string QuantityTable::csv() const
{
    std::string out;
    for (size_t i = 0; i < std::size(kHeader); ++i)
        out += (i ? "," : "") + std::string(kHeader[i]);
    out += "\n";
    for (const auto& row : m_rows) {
        for (size_t i = 0; i < row.size(); ++i)
            out += (i ? "," : "") + Field(row[i]);
        out += "\n";
    }
    return out;
}

bool QuantityTable::write(const CString& path, CString& error) const
{
    std::ofstream file(path.ToUtf8(), std::ios::binary | std::ios::trunc);
    const std::string text = csv();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    // One test after close covers a failed open, a failed write and a failed final flush, since
    // the stream keeps its error state.
    if (!file) {
        error = L"cannot write the quantities to " + path;
        return false;
    }
    return true;
}

CString QuantityTable::totalsText() const
{
    CString out;
    for (const std::string& kind : m_kindOrder) {
        // collect adds a kind to m_kindOrder and m_totals together, so at finds every name.
        const Totals& t = m_totals.at(kind);
        CString line;
        line.Format(L"  %-22s %4d", CString(kind.c_str()).GetString(), t.count);
        if (t.length > 0.0) {
            CString part;
            part.Format(L"  length %10.3f m", t.length);
            line += part;
        }
        if (t.area > 0.0) {
            CString part;
            part.Format(L"  area %10.3f m2", t.area);
            line += part;
        }
        out += line + L"\n";
    }
    return out;
}
