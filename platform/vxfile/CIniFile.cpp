/*
 * Reads and writes ini files through Boost property trees, with a store of unsaved values in front
 * of the file. GetValue looks in m_unsaved first and otherwise rereads the file. SetValue records
 * into m_unsaved, and Save hands the whole store to WriteIniValues, which reads the file again,
 * lays the new values over it and renames a temporary copy into place.
 */
#include "CIniFile.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace VxFile {

namespace {

namespace pt = boost::property_tree;

using Values = std::map<std::string, std::map<std::string, std::string>>;

std::string Utf8(const CString& s) { return s.ToUtf8(); }

// A key path of the tree that never splits at dots: sections and keys are
// taken whole.
pt::ptree::path_type KeyPath(const std::string& name) { return pt::ptree::path_type(name, '\0'); }

} // namespace

bool ReadIniFile(const std::filesystem::path& path, Values& values)
{
    values.clear();
    std::error_code ec;
    // A file that is simply missing leaves ec clear and counts as success; an error while looking
    // it up sets ec and gives false.
    if (!std::filesystem::exists(path, ec))
        return !ec;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    pt::ptree tree;
    try {
        pt::ini_parser::read_ini(in, tree);
    } catch (const pt::ini_parser_error&) {
        return false;
    }
    for (const auto& [section, keys] : tree) {
        if (keys.empty()) {
            // A key before any section header: kept under the empty section.
            values[""][section] = keys.data();
            continue;
        }
        for (const auto& [key, value] : keys)
            values[section][key] = value.data();
    }
    return true;
}

bool WriteIniValues(const std::filesystem::path& path, const Values& values)
{
    if (path.empty())
        return false;
    Values merged;
    // Starting from the file's own contents keeps the keys that values does not mention: a file
    // with a=1 and b=2, merged with b=3, becomes a=1 and b=3. Only sections, keys and values
    // survive the round trip.
    if (!ReadIniFile(path, merged))
        return false;
    for (const auto& [section, keys] : values)
        for (const auto& [key, value] : keys)
            merged[section][key] = value;
    pt::ptree tree;
    try {
        for (const auto& [section, keys] : merged) {
            // Keys without a section go directly under the root, which is where ReadIniFile finds
            // them again.
            if (section.empty()) {
                for (const auto& [key, value] : keys)
                    tree.put(KeyPath(key), value);
                continue;
            }
            pt::ptree& child = tree.put_child(KeyPath(section), pt::ptree());
            for (const auto& [key, value] : keys)
                child.put(KeyPath(key), value);
        }
    } catch (const pt::ptree_error&) {
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        return false;
    // The temporary file sits in the same folder as the target, so the rename does not have to
    // cross file systems.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The enclosing block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        try {
            pt::ini_parser::write_ini(out, tree);
        } catch (const pt::ini_parser_error&) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
        // Flushing brings out late write errors, such as a full disk, while the old file is still
        // in place.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

void CIniFile::SetPath(std::filesystem::path path)
{
    m_path = std::move(path);
    // Pending values belong to the old path; they are dropped here, not written, so call Save
    // first to keep them.
    m_unsaved.clear();
}

bool CIniFile::GetValue(const CString& section, const CString& key, CString& value) const
{
    const std::string s = Utf8(section), k = Utf8(key);
    if (auto sec = m_unsaved.find(s); sec != m_unsaved.end())
        if (auto it = sec->second.find(k); it != sec->second.end()) {
            value = CString(it->second);
            return true;
        }
    Values values;
    if (!ReadIniFile(m_path, values))
        return false;
    auto sec = values.find(s);
    if (sec == values.end())
        return false;
    auto it = sec->second.find(k);
    if (it == sec->second.end())
        return false;
    value = CString(it->second);
    return true;
}

int CIniFile::GetValueI(const CString& section, const CString& key, int def) const
{
    CString text;
    if (!GetValue(section, key, text))
        return def;
    text.Trim();
    const std::string s = text.ToUtf8();
    if (s.empty())
        return def;
    // strtol sets errno on overflow but does not reset it on success, so an older error would
    // otherwise be taken for a failure.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // The end check refuses trailing text such as "12px". The int bounds matter where long is
    // wider than int: 3000000000 then parses but still gives def.
    if (errno != 0 || end != s.c_str() + s.size() || v < INT_MIN || v > INT_MAX)
        return def;
    return static_cast<int>(v);
}

bool CIniFile::SetValue(const CString& section, const CString& key, const CString& value, bool save)
{
    // Recorded before any write, so the value survives a failed save. Saving writes every pending
    // value, not just this one.
    m_unsaved[Utf8(section)][Utf8(key)] = Utf8(value);
    return save ? Save() : true;
}

bool CIniFile::SetValueI(const CString& section, const CString& key, int value, bool save)
{
    CString text;
    text.Format(L"%d", value);
    return SetValue(section, key, text, save);
}

bool CIniFile::Save()
{
    if (m_unsaved.empty())
        return true;
    if (!WriteIniValues(m_path, m_unsaved))
        return false;
    // Cleared only after a successful write, so a failed Save can be repeated.
    m_unsaved.clear();
    return true;
}

} // namespace VxFile
