// Attribute names of finish components (装饰) in the project database.
//
// A room component names its finish components by these keys (integer text,
// 0 or less meaning none); finish components carry their elevations,
// thickness and heights under them. The values are the attribute names as
// they stand in the project file. They are compile-time constants so that
// other constant tables may be built from them during static start-up.
#pragma once

namespace GjParam {
namespace Zs {

// Room (701): its finish components.
inline constexpr wchar_t strLdm[] = L"楼地面";     // floor component
inline constexpr wchar_t strTp[] = L"天棚";        // ceiling component
inline constexpr wchar_t strQq[] = L"墙裙";        // wainscot component
inline constexpr wchar_t strTjx[] = L"踢脚线";     // skirting component
inline constexpr wchar_t strTnqm[] = L"砼内墙面";  // wall finish on concrete hosts (surface class 0)
inline constexpr wchar_t strZnqm[] = L"砖内墙面";  // wall finish on brick hosts (surface class 1)
inline constexpr wchar_t strQnqm[] = L"其它内墙面"; // wall finish on other hosts (surface class 2)

// Finishes: elevations and thickness.
inline constexpr wchar_t strDibg[] = L"底标高";     // bottom elevation
inline constexpr wchar_t strScdibg[] = L"首层底标高"; // bottom elevation on the first storey
inline constexpr wchar_t strJdbg[] = L"顶标高";     // top elevation
inline constexpr wchar_t strHd[] = L"厚度";         // thickness

// Heights of a wainscot and of a skirting.
inline constexpr wchar_t strQunHigh[] = L"QunHigh";
inline constexpr wchar_t strTJXHigh[] = L"TJXHigh";

} // namespace Zs
} // namespace GjParam
