// The files on the board that the library and the tool write and the tests
// read: the two logs and the setting file that turns the library log on.
#pragma once

namespace vorn {

inline constexpr char kLibLogPath[] = "/var/log/vornapi.log";
inline constexpr char kAppLogPath[] = "/var/log/vornapiapp.log";
inline constexpr char kDebugSettingPath[] = "/var/log/enable_debug.setting";

}  // namespace vorn
