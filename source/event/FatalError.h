// Any thread. The four fatal forms: each reports at LOG_EMERGENCY under its own category
// and ends the process at once with a failure status, without unwinding and without
// exit-time destructors. RuntimeError and DesignError first print their line to
// standard output. The file named is the raising source file ("source/event/Reactor").
#pragma once

#ifndef WUX_FILE
#define WUX_FILE __FILE__
#endif

namespace tavir_wux {

[[noreturn]] void FatalEmergencyExit(const char* msg, int line, const char* file);
[[noreturn]] void FatalRuntimeError(const char* msg, int line, const char* file);
[[noreturn]] void FatalDesignError(const char* msg, int line, const char* file);
[[noreturn]] void FatalChannelError(const char* msg, int line, const char* file);

}  // namespace tavir_wux

#define EmergencyExit(msg) ::tavir_wux::FatalEmergencyExit((msg), __LINE__, WUX_FILE)
#define RuntimeError(msg) ::tavir_wux::FatalRuntimeError((msg), __LINE__, WUX_FILE)
#define DesignError(msg) ::tavir_wux::FatalDesignError((msg), __LINE__, WUX_FILE)
#define ChannelError(msg) ::tavir_wux::FatalChannelError((msg), __LINE__, WUX_FILE)
