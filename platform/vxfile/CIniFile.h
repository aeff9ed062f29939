// The suite's ini files: values by section and key in a text file of
// "[section]" headers and "key=value" lines (UTF-8).
//
// A CIniFile names one file. Reads go to the file each time, so two writers
// of one file (the configuration object and WriteIniFileInfo) never
// disagree. A value set without saving is kept in the object and wins over
// the file until it is saved. Writing creates the folders of the path and
// replaces the file in one step (a temporary file renamed over it); a file
// that cannot be read as an ini file is never overwritten.
#pragma once

#include "mfc/CString.h"

#include <filesystem>
#include <map>
#include <string>

namespace VxFile {

class CIniFile {
public:
    CIniFile() = default;
    explicit CIniFile(std::filesystem::path path) : m_path(std::move(path)) {}

    void SetPath(std::filesystem::path path);
    const std::filesystem::path& GetPath() const { return m_path; }

    // The text at section/key; false when there is none.
    bool GetValue(const CString& section, const CString& key, CString& value) const;
    // The integer at section/key: a whole decimal number (sign allowed, no
    // other text) within int; def when the key is missing or holds other
    // text.
    int GetValueI(const CString& section, const CString& key, int def) const;

    // Sets the value; with save the file is written at once. False when the
    // write failed (the value is kept unsaved then).
    bool SetValue(const CString& section, const CString& key, const CString& value, bool save);
    bool SetValueI(const CString& section, const CString& key, int value, bool save);
    // Writes the unsaved values. True when nothing was left unsaved.
    bool Save();

private:
    using Values = std::map<std::string, std::map<std::string, std::string>>;
    std::filesystem::path m_path;
    Values m_unsaved;
};

// Reads the file at path; false when it exists but is no ini file (values
// then empty). A missing file reads as empty.
bool ReadIniFile(const std::filesystem::path& path, std::map<std::string, std::map<std::string, std::string>>& values);
// Merges values into the file at path (read first; refused when it cannot
// be read), creating its folders. False on any failure; the old file is
// then left as it was.
bool WriteIniValues(const std::filesystem::path& path,
                    const std::map<std::string, std::map<std::string, std::string>>& values);

} // namespace VxFile
