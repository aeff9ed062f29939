// The quantities of a drawing as the quantity side receives them: one row
// per finish with the calculation parameters its module's property
// transport built, and totals per kind of finish.
//
// The rows come from the kernel's data-transport manager
// (CDataTransportManager::CreateCalParm) for every model-space entity, in
// drawing order; an entity no transport serves gives no row, a data error
// of a transport gives a row of kind "error" with the message. The host
// owns and deletes every parameter object.
#pragma once

#include "acdb/AcDbDatabase.h"
#include "mfc/CString.h"

#include <map>
#include <string>
#include <vector>

class QuantityTable {
public:
    struct Totals {
        int count = 0;
        double length = 0.0; // m, line finishes
        double area = 0.0;   // m², area finishes, holes deducted
    };

    // Fills the table from the drawing.
    static QuantityTable collect(AcDbDatabase& db);

    // The CSV text (UTF-8, a header line, one line per row).
    std::string csv() const;
    // Writes the CSV; false with a message when the file cannot be written.
    bool write(const CString& path, CString& error) const;
    // One line per kind of finish, in the order the kinds first appear.
    CString totalsText() const;

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const std::map<std::string, Totals>& totals() const { return m_totals; }

private:
    std::vector<std::vector<std::string>> m_rows;
    std::vector<std::string> m_kindOrder;
    std::map<std::string, Totals> m_totals;
};
