// Scoped timer. A CTiming measures the time from its construction to its
// destruction (or to Stop) and adds it to a process-wide table under its
// label and section. It prints nothing: the table is read on request
// (GetTotal, GetCount, ReportText), so timing scopes can stay in the code of
// long searches without disturbing the command line.
//
// Single-threaded like the host's command thread; the table is not locked.
#pragma once

#include "mfc/CString.h"

#include <chrono>

class CTiming {
public:
    explicit CTiming(const CString& label, const CString& section = CString());
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;
    // Records the time unless Stop did already.
    ~CTiming();

    // Ends the measurement and records it; later calls do nothing.
    void Stop();
    // Milliseconds since construction (or until Stop).
    double ElapsedMs() const;

    const CString& Label() const { return m_label; }
    const CString& Section() const { return m_section; }

    // Totals of the recorded scopes of one label and section: milliseconds
    // and number of scopes (0 when none was recorded).
    static double GetTotal(const CString& label, const CString& section = CString());
    static int GetCount(const CString& label, const CString& section = CString());
    // One line per label and section, sorted: "label[section]: n x, t ms".
    static CString ReportText();
    static void ResetTotals();

private:
    using Clock = std::chrono::steady_clock;

    CString m_label;
    CString m_section;
    Clock::time_point m_start;
    Clock::time_point m_end;
    bool m_stopped = false;
};
