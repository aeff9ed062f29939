// The suite's configuration: one ini file, "VxConfig.ini" in the "SysData"
// folder of the system data folder (GetSysDataPath), shared by everything
// that reads or writes the suite's settings.
//
// The system data folder is the setting VX_SYSDATA_PATH of the environment,
// else $XDG_DATA_HOME/vxsuite, else $HOME/.local/share/vxsuite, else the
// current folder; SetSysDataPath overrides it (tests, the host). Paths are
// joined as paths, never as text.
#pragma once

#include "CIniFile.h"

#include "mfc/CString.h"

#include <filesystem>

class VxConfig {
public:
    // The configuration file object; its path follows the system data
    // folder in force when it is asked for.
    static VxFile::CIniFile& Instance();
    // <system data folder>/SysData/VxConfig.ini
    static std::filesystem::path GetConfigPath();
};

namespace VxMfc::Fun {

std::filesystem::path GetSysDataPath();
// Empty: back to the environment's setting.
void SetSysDataPath(const std::filesystem::path& path);

// Writes one value into the ini file at path (folders created, the file
// replaced in one step). False when it could not be written.
bool WriteIniFileInfo(const CString& section, const CString& key, const CString& value,
                      const std::filesystem::path& path);

} // namespace VxMfc::Fun
