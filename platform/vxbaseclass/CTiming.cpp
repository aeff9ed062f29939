#include "CTiming.h"

#include <map>
#include <string>
#include <utility>

namespace {

struct Total {
    double ms = 0.0;
    int count = 0;
};

// Keyed by the wide strings themselves: CString converts to a pointer, which
// std::pair's three-way comparison would otherwise pick.
using TotalKey = std::pair<std::wstring, std::wstring>;
using TotalTable = std::map<TotalKey, Total>;

TotalTable& Totals()
{
    static TotalTable table;
    return table;
}

} // namespace

CTiming::CTiming(const CString& label, const CString& section)
    : m_label(label)
    , m_section(section)
    , m_start(Clock::now())
    , m_end(m_start)
{
}

CTiming::~CTiming()
{
    Stop();
}

void CTiming::Stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_end = Clock::now();
    Total& t = Totals()[TotalKey(m_label.str(), m_section.str())];
    t.ms += ElapsedMs();
    ++t.count;
}

double CTiming::ElapsedMs() const
{
    const Clock::time_point end = m_stopped ? m_end : Clock::now();
    return std::chrono::duration<double, std::milli>(end - m_start).count();
}

double CTiming::GetTotal(const CString& label, const CString& section)
{
    const auto it = Totals().find(TotalKey(label.str(), section.str()));
    return it == Totals().end() ? 0.0 : it->second.ms;
}

int CTiming::GetCount(const CString& label, const CString& section)
{
    const auto it = Totals().find(TotalKey(label.str(), section.str()));
    return it == Totals().end() ? 0 : it->second.count;
}

CString CTiming::ReportText()
{
    CString text;
    for (const auto& [key, total] : Totals()) {
        if (!text.IsEmpty())
            text += L"\n";
        text.AppendFormat(L"%s[%s]: %d x, %.3f ms", key.first.c_str(), key.second.c_str(), total.count, total.ms);
    }
    return text;
}

void CTiming::ResetTotals()
{
    Totals().clear();
}
