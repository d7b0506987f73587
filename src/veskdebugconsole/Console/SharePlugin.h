#pragma once

// The plug-in that opens the phone's share dialog. Its method takes a file's path and the file's media type.
namespace VeskDebugConsole::inline Console::SharePlugin
{
inline constexpr const char* CLASS_NAME = "com.vesk.shareplugin.Sharer";
inline constexpr const char* METHOD_NAME = "Share";
}
