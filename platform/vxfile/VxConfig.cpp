/*
 * Locates the settings file below the system data folder and serves one shared CIniFile bound to
 * it. The folder is worked out anew on each request, so a changed override or environment takes
 * effect at the next call to Instance.
 */
#include "VxConfig.h"

#include <cstdlib>

namespace {

std::filesystem::path g_override;

std::filesystem::path FromEnvironment()
{
    if (const char* dir = std::getenv("VX_SYSDATA_PATH"); dir && *dir)
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vxsuite";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vxsuite";
    return std::filesystem::current_path();
}

} // namespace

VxFile::CIniFile& VxConfig::Instance()
{
    static VxFile::CIniFile config;
    const std::filesystem::path path = GetConfigPath();
    // SetPath discards unsaved values, so it is called only when the path has really changed.
    if (config.GetPath() != path)
        config.SetPath(path);
    return config;
}

std::filesystem::path VxConfig::GetConfigPath() { return VxMfc::Fun::GetSysDataPath() / "SysData" / "VxConfig.ini"; }

namespace VxMfc::Fun {

std::filesystem::path GetSysDataPath() { return g_override.empty() ? FromEnvironment() : g_override; }

void SetSysDataPath(const std::filesystem::path& path) { g_override = path; }

bool WriteIniFileInfo(const CString& section, const CString& key, const CString& value,
                      const std::filesystem::path& path)
{
    std::map<std::string, std::map<std::string, std::string>> values;
    // Goes straight to the file; values still unsaved in the Instance object are neither written
    // nor cleared.
    values[section.ToUtf8()][key.ToUtf8()] = value.ToUtf8();
    return VxFile::WriteIniValues(path, values);
}

} // namespace VxMfc::Fun
